#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Draws a document's pages on a paged device: a PDF writer, or the printer behind the print
// dialog and its preview. The device measures in points (72 per inch); the document sets its own
// page layout. Returns false with a reason in `error` when the document cannot be drawn.
using PrintDocument = std::function<bool(QPagedPaintDevice &device, QString *error)>;

// Hands documents to the platform's print dialog, which shows a preview of them before printing.
// Registered once at start-up; screens look it up and never construct it. A document that cannot
// be built or printed is reported through the failure reporter (a toast in the application),
// never dropped in silence.
class PrintService
{
public:
    using FailureReporter = std::function<void(const QString &message)>;

    explicit PrintService(FailureReporter reportFailure);

    // Opens the print dialog with a preview of `document` over `parent` and returns at once; the
    // dialog deletes itself when closed. With an output file set, writes the document to that
    // file as PDF instead. Returns false when the document failed (already reported).
    bool layoutPdf(const PrintDocument &document, QWidget *parent = nullptr);

    // Makes layoutPdf write the document to `path` instead of opening the dialog (snapshots and
    // reviews); an empty path restores the dialog.
    void setOutputFile(const QString &path);
    QString outputFile() const;

    // The document as the bytes of a PDF file.
    static bool writePdf(const PrintDocument &document, QByteArray *bytes, QString *error);

private:
    bool printOn(QPrinter &printer, const PrintDocument &document) const;
    void report(const QString &reason) const;

    FailureReporter m_reportFailure;
    QString m_outputFile;
};
