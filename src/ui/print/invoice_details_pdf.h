#pragma once

#include "model/invoice_details_data.h"
#include "ui/print/pdf_canvas.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The printed invoice: an A4 page with 2 cm margins holding, from top to bottom, the header
// (brand word, status badge, invoice number), a divider, the addresses with a QR code of the
// invoice number, the dates, the items table, the totals and, at the foot of the page, the note,
// the thanks and the signature. Text is set in Poppins and stays real text in the PDF. Items
// that do not fit one page continue on the next under the repeated table heading; the totals
// and the foot come after the last item. Amounts and dates follow `locale` (the operating
// system's by default).
class InvoiceDetailsPdf
{
public:
    explicit InvoiceDetailsPdf(InvoiceDetailsPdfData data,
                               const QLocale &locale = QLocale::system());

    // Lays the document out on `device` (A4, in points). False with a reason when the fonts or
    // the signature picture are missing or the device cannot be painted on.
    bool render(QPagedPaintDevice &device, QString *error) const;

private:
    qreal _buildHeader(PdfCanvas &canvas, qreal top) const;
    qreal _buildAddresses(PdfCanvas &canvas, qreal top) const;
    qreal _addressInfo(PdfCanvas &canvas, const InvoiceParty &party, const QString &label,
                       const QRectF &box) const;
    qreal _buildDates(PdfCanvas &canvas, qreal top) const;
    qreal _dateInfo(PdfCanvas &canvas, const QDate &date, const QString &label, qreal left,
                    qreal top) const;
    qreal _buildTotals(PdfCanvas &canvas, qreal top) const;
    qreal _totalRow(PdfCanvas &canvas, const QString &label, const QString &value, qreal top,
                    bool isTotal = false, const QColor &valueColor = Qt::black) const;
    qreal _buildFooter(PdfCanvas &canvas, qreal top) const;
    qreal _footerNote(PdfCanvas &canvas, qreal top) const;

    InvoiceDetailsPdfData m_data;
    QLocale m_locale;
};

// The invoice as the bytes of a PDF document; false with a reason when it cannot be built.
bool generateInvoiceDetailsPdf(const InvoiceDetailsPdfData &data, QByteArray *bytes,
                               QString *error);
// Hands the invoice to the print service (the print dialog with its preview) over `parent` and
// returns at once; a failure is reported by the service.
void printInvoiceDetailsPdf(const InvoiceDetailsPdfData &data, QWidget *parent = nullptr);
