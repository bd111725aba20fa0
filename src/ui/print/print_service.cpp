/*
 * Runs a document function on a paged device set to 72 dots per inch, so the document can lay
 * itself out in points. With an output file set, the PDF bytes go straight to that file. Otherwise
 * the document is first drawn into a throwaway buffer and then handed to a print preview dialog.
 * Every failure passes through report, which logs it and calls the reporter if one was given.
 */
#include "ui/print/print_service.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
// Documents lay themselves out in points.
constexpr int kPointsPerInch = 72;
} // namespace

PrintService::PrintService(FailureReporter reportFailure)
    : m_reportFailure(std::move(reportFailure))
{ }

void PrintService::setOutputFile(const QString &path)
{
    m_outputFile = path;
}

QString PrintService::outputFile() const
{
    return m_outputFile;
}

bool PrintService::writePdf(const PrintDocument &document, QByteArray *bytes, QString *error)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPointsPerInch);
    writer.setCreator(QStringLiteral("Quillary"));
    if (!document(writer, error))
        return false;
    // A document that drew nothing leaves the buffer empty, which is treated as a failure with a
    // reason of its own.
    if (bytes->isEmpty()) {
        *error = QStringLiteral("the document has no pages");
        return false;
    }
    return true;
}

bool PrintService::layoutPdf(const PrintDocument &document, QWidget *parent)
{
    if (!m_outputFile.isEmpty()) {
        QByteArray bytes;
        QString error;
        if (!writePdf(document, &bytes, &error)) {
            report(error);
            return false;
        }
        QFile file(m_outputFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            report(QStringLiteral("%1: %2").arg(m_outputFile, file.errorString()));
            return false;
        }
        return true;
    }
    // The document is drawn once before the dialog opens, so that a document that cannot be
    // built is reported here rather than as an empty preview.
    QByteArray probe;
    QString error;
    if (!writePdf(document, &probe, &error)) {
        report(error);
        return false;
    }
    // The printer is on the heap because the dialog outlives this call; it is deleted when the
    // dialog is destroyed.
    auto *printer = new QPrinter(QPrinter::HighResolution);
    auto *dialog = new QPrintPreviewDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    // The preview asks for the document whenever it needs pages. The lambda keeps its own copy of
    // the document and a pointer to this service, so the service must outlive the dialog.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [this, document](QPrinter *target) { printOn(*target, document); });
    dialog->open();
    return true;
}

bool PrintService::printOn(QPrinter &printer, const PrintDocument &document) const
{
    printer.setResolution(kPointsPerInch);
    QString error;
    if (document(printer, &error))
        return true;
    report(error);
    return false;
}

void PrintService::report(const QString &reason) const
{
    const QString message = QStringLiteral("Printing failed: %1").arg(reason);
    qWarning("%s", qPrintable(message));
    if (m_reportFailure)
        m_reportFailure(message);
}
