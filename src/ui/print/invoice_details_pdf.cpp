/*
 * Lays out an invoice on a paged device as stacked bands. Each _build helper draws at a given top
 * and returns the height it used, and render() adds these heights to a running y. Every helper can
 * also run with the canvas's painting turned off, so render() can measure a band before deciding
 * whether it fits on the page. Only the item rows and the totals ever move to a new page. The foot
 * is pinned to the bottom of the last page. Two free functions wrap render() for writing PDF bytes
 * and for the print service.
 */
#include "ui/print/invoice_details_pdf.h"

#include "core/service_locator.h"
#include "ui/print/invoice_items_pdf_table.h"
#include "ui/print/invoice_pdf_layout.h"
#include "ui/print/print_fonts.h"
#include "ui/print/print_service.h"
#include "ui/style/app_assets.h"
#include "ui/widgets/qr/qr_matrix.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>

namespace {
namespace L = InvoicePdfLayout;

// Horizontal bounds of the content column shared by every band.
constexpr qreal kLeft = L::kInset;
constexpr qreal kRight = L::kInset + L::kContentWidth;

PdfTextStyle bold(qreal size, const QColor &color = Qt::black)
{
    return {.size = size, .bold = true, .color = color};
}

PdfTextStyle regular(qreal size, const QColor &color = Qt::black)
{
    return {.size = size, .bold = false, .color = color};
}

// Height of a band measured without painting it.
template<class Build> qreal measured(PdfCanvas &canvas, Build build)
{
    // Switches painting back on unconditionally afterwards, so it is only called while painting is
    // on.
    canvas.setPainting(false);
    const qreal height = build();
    canvas.setPainting(true);
    return height;
}

// Draws a picture of the asset set scaled to `height`, keeping its proportions, from `topLeft`.
void drawPicture(QPainter *painter, const QString &path, const QPointF &topLeft, qreal height)
{
    // The format is chosen by file suffix: SVG goes through QSvgRenderer, and anything else is
    // loaded as a raster image.
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        const QSizeF size = renderer.defaultSize();
        // The width follows the picture's aspect ratio. A 300×100 picture at height 40 is 120
        // wide. A zero height gives a square of `height`.
        const qreal width = size.height() > 0 ? height * size.width() / size.height() : height;
        renderer.render(painter, QRectF(topLeft, QSizeF(width, height)));
        return;
    }
    const QImage image(path);
    const qreal width = image.height() > 0 ? height * image.width() / image.height() : height;
    painter->drawImage(QRectF(topLeft, QSizeF(width, height)), image);
}
} // namespace

InvoiceDetailsPdf::InvoiceDetailsPdf(InvoiceDetailsPdfData data, const QLocale &locale)
    : m_data(std::move(data))
    , m_locale(locale)
{ }

bool InvoiceDetailsPdf::render(QPagedPaintDevice &device, QString *error) const
{
    // The fonts and the signature asset are checked before any page is started, so a failure
    // leaves no half-drawn device.
    if (!PrintFonts::load()) {
        *error = QStringLiteral("the document fonts could not be loaded");
        return false;
    }
    if (AppAssets::path(m_data.signatureAsset).isEmpty()) {
        *error
            = QStringLiteral("the signature picture \"%1\" is missing").arg(m_data.signatureAsset);
        return false;
    }
    // The page layout has zero margins, so all positions are absolute points on the sheet, and the
    // layout constants supply the inset.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QStringLiteral("the document could not be started");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    PdfCanvas canvas(&painter, &device);
    bool pagesOk = true;
    // A failed page break does not stop the layout. It only clears pagesOk, which is reported
    // after painting ends. Each call returns the top of the content area for the new page.
    auto newPage = [&] {
        pagesOk = pagesOk && device.newPage();
        return L::kContentTop;
    };

    qreal y = L::kContentTop;
    y += _buildHeader(canvas, y);
    // The divider is centred in its band.
    canvas.line(kLeft, kRight, y + L::kDividerBand / 2, Qt::black);
    y += L::kDividerBand + L::kBandGap;
    y += _buildAddresses(canvas, y) + L::kBandGap;
    y += _buildDates(canvas, y) + L::kBandGap;

    // The items, page by page under the heading; a row goes on only where it fits whole, unless
    // it is the first row of its page.
    const InvoiceItemsPdfTable table(m_data, m_locale);
    auto place = [&](const InvoiceItemsPdfTable::Row &row, qreal top) {
        return InvoiceItemsPdfTable::place(canvas, row, kLeft, L::kContentWidth, top);
    };
    const qreal headingHeight = measured(canvas, [&] { return place(table.heading(), 0); });
    bool rowsOnPage = false;
    for (const InvoiceItemsPdfTable::Row &row : table.rows()) {
        const qreal rowHeight = measured(canvas, [&] { return place(row, 0); });
        const qreal needed = rowHeight + (rowsOnPage ? 0 : headingHeight);
        // A row that does not fit breaks the page, unless the page is still empty. An oversized
        // row is therefore placed at the top of a fresh page instead of looping on blank pages.
        // The heading's height is counted when the row would be the page's first, so a heading is
        // never left alone at a page bottom.
        if (y + needed > L::kContentBottom && (rowsOnPage || y > L::kContentTop)) {
            y = newPage();
            rowsOnPage = false;
        }
        // Every page that has rows starts with the table heading.
        if (!rowsOnPage)
            y += place(table.heading(), y);
        y += place(row, y);
        rowsOnPage = true;
    }
    // With no items, the heading is still drawn once.
    if (table.rows().isEmpty())
        y += place(table.heading(), y);
    y += L::kBandGap;

    // The totals follow the items; the foot stands at the bottom of the last page.
    const qreal totalsHeight = measured(canvas, [&] { return _buildTotals(canvas, 0); });
    const qreal footerHeight = measured(canvas, [&] { return _buildFooter(canvas, 0); });
    // The totals must fit above the foot. Otherwise they move to a new page, and the foot follows
    // them there.
    if (y + totalsHeight > L::kContentBottom - footerHeight)
        y = newPage();
    _buildTotals(canvas, y);
    // The foot is pinned so that it ends exactly at the content bottom.
    _buildFooter(canvas, L::kContentBottom - footerHeight);
    painter.end();
    // The painter is ended before reporting, so the device is closed even when a page break
    // failed.
    if (!pagesOk) {
        *error = QStringLiteral("a further page could not be started");
        return false;
    }
    return true;
}

qreal InvoiceDetailsPdf::_buildHeader(PdfCanvas &canvas, qreal top) const
{
    const qreal brandHeight
        = canvas.text(invoiceIssuerBrand(), bold(28, L::brand()), QRectF(kLeft, top, 0, 0));
    // The status badge and the invoice number, right-aligned.
    const PdfTextStyle badgeStyle = bold(L::kBaseSize, L::badgeText());
    // The badge is the status text's width and line height plus 10 points of horizontal and 5 of
    // vertical padding on each side. Those are the same amounts the text rectangle is inset by
    // below.
    const QSizeF badge(canvas.width(m_data.status, badgeStyle) + 20,
                       canvas.lineHeight(badgeStyle) + 10);
    const QRectF badgeRect(kRight - badge.width(), top, badge.width(), badge.height());
    canvas.box(badgeRect, L::badgeBackground(), 12);
    canvas.text(m_data.status, badgeStyle, badgeRect.adjusted(10, 5, -10, -5), Qt::AlignHCenter);
    const qreal numberTop = top + badge.height() + 8;
    // The number sits 8 points below the badge and is right-aligned across the full content width.
    const qreal numberHeight
        = canvas.text(QStringLiteral("Invoice ") + m_data.invoiceNumber, bold(16),
                      QRectF(kLeft, numberTop, L::kContentWidth, 0), Qt::AlignRight);
    // The band is as tall as the taller of the brand word and the badge-plus-number column.
    return std::max(brandHeight, numberTop + numberHeight - top);
}

qreal InvoiceDetailsPdf::_buildAddresses(PdfCanvas &canvas, qreal top) const
{
    // Two equal address columns share whatever width the gap and the square QR code leave.
    const qreal blockWidth = (L::kContentWidth - L::kAddressGap - L::kQrSize) / 2;
    const qreal from = _addressInfo(canvas, m_data.issuer, QStringLiteral("FROM"),
                                    QRectF(kLeft, top, blockWidth, 0));
    const qreal to = _addressInfo(canvas, m_data.client, QStringLiteral("TO"),
                                  QRectF(kLeft + blockWidth + L::kAddressGap, top, blockWidth, 0));
    // The QR code has a fixed size, so it is only encoded and drawn when painting; when measuring,
    // its size alone counts.
    if (canvas.painting()) {
        const QrMatrix code = QrMatrix::encode(QStringLiteral("Invoice ") + m_data.invoiceNumber);
        code.paint(canvas.painter(), QRectF(kRight - L::kQrSize, top, L::kQrSize, L::kQrSize),
                   Qt::black, Qt::transparent);
    }
    return std::max({from, to, L::kQrSize});
}

qreal InvoiceDetailsPdf::_addressInfo(PdfCanvas &canvas, const InvoiceParty &party,
                                      const QString &label, const QRectF &box) const
{
    qreal y = box.top();
    auto line = [&](const QString &text, const PdfTextStyle &style) {
        y += canvas.text(text, style, QRectF(box.left(), y, box.width(), 0));
    };
    line(label, bold(L::kBaseSize, L::label()));
    // Gaps are 8 points after the label and 4 between the following lines.
    y += 8;
    line(party.name, bold(14));
    y += 4;
    line(party.address, regular(11, L::label()));
    y += 4;
    line(QStringLiteral("Phone: ") + party.phoneNumber, regular(11, L::label()));
    return y - box.top();
}

qreal InvoiceDetailsPdf::_buildDates(PdfCanvas &canvas, qreal top) const
{
    // The due-date column starts after the wider of the invoice-date label and the invoice-date
    // text, plus the gap. The styles used to measure them match those _dateInfo draws with, so the
    // column never overlaps the first one.
    const qreal invoiceWidth
        = std::max(canvas.width(QStringLiteral("INVOICE DATE"), bold(L::kBaseSize)),
                   canvas.width(invoiceDateText(m_data.invoiceDate, m_locale), bold(14)));
    const qreal first
        = _dateInfo(canvas, m_data.invoiceDate, QStringLiteral("INVOICE DATE"), kLeft, top);
    const qreal second = _dateInfo(canvas, m_data.dueDate, QStringLiteral("DUE DATE"),
                                   kLeft + invoiceWidth + L::kDatesGap, top);
    return std::max(first, second);
}

qreal InvoiceDetailsPdf::_dateInfo(PdfCanvas &canvas, const QDate &date, const QString &label,
                                   qreal left, qreal top) const
{
    qreal y = top + canvas.text(label, bold(L::kBaseSize, L::label()), QRectF(left, top, 0, 0));
    y += 8;
    y += canvas.text(invoiceDateText(date, m_locale), bold(14), QRectF(left, y, 0, 0));
    return y - top;
}

qreal InvoiceDetailsPdf::_totalRow(PdfCanvas &canvas, const QString &label, const QString &value,
                                   qreal top, bool isTotal, const QColor &valueColor) const
{
    const qreal size = isTotal ? 16 : L::kBaseSize;
    // The label and the value share one box at the right edge, left- and right-aligned within it,
    // and the row takes the taller of the two.
    const QRectF box(kRight - L::kTotalsWidth, top, L::kTotalsWidth, 0);
    const qreal labelHeight = canvas.text(
        label, {.size = size, .bold = isTotal, .color = L::totalsLabel()}, box, Qt::AlignLeft);
    const qreal valueHeight = canvas.text(
        value, {.size = size, .bold = isTotal, .color = valueColor}, box, Qt::AlignRight);
    return std::max(labelHeight, valueHeight);
}

qreal InvoiceDetailsPdf::_buildTotals(PdfCanvas &canvas, qreal top) const
{
    const InvoiceTotals totals = m_data.totals();
    auto amount = [this](qint64 cents) {
        return invoiceAmountText(cents, m_locale);
    };
    qreal y = top;
    y += _totalRow(canvas, QStringLiteral("Subtotal"), amount(totals.subtotal), y) + 8;
    // A zero shipping amount is shown as "Free" rather than a formatted zero.
    y += _totalRow(canvas, QStringLiteral("Shipping"),
                   totals.shipping == 0 ? QStringLiteral("Free") : amount(totals.shipping), y)
        + 8;
    y += _totalRow(canvas,
                   QStringLiteral("Discount (%1%)").arg(invoicePercentText(m_data.discountPercent)),
                   QStringLiteral("-") + amount(totals.discount), y, false, L::discount())
        + 8;
    y += _totalRow(canvas, QStringLiteral("Tax (%1%)").arg(invoicePercentText(m_data.taxPercent)),
                   amount(totals.tax), y)
        + 8;
    // The rule is centred in its divider band, and the band plus 8 points separates it from the
    // total.
    canvas.line(kRight - L::kTotalsWidth, kRight, y + L::kTotalsDividerBand / 2, Qt::black);
    y += L::kTotalsDividerBand + 8;
    y += _totalRow(canvas, QStringLiteral("Total"), amount(totals.total), y, true);
    return y - top;
}

qreal InvoiceDetailsPdf::_footerNote(PdfCanvas &canvas, qreal top) const
{
    constexpr qreal kBoxPadding = 16;
    // A QTextDocument is used so that one paragraph can mix the plain text with the bold,
    // brand-coloured e-mail address.
    QTextDocument paragraph;
    // The layout uses the output device for font metrics, so the measured height matches what is
    // painted.
    paragraph.documentLayout()->setPaintDevice(canvas.device());
    paragraph.setDocumentMargin(0);
    // The text wraps inside the box's padding on both sides.
    paragraph.setTextWidth(L::kContentWidth - 2 * kBoxPadding);
    QTextCursor cursor(&paragraph);
    QTextCharFormat plain;
    plain.setFont(PdfCanvas::font(regular(11)));
    plain.setForeground(L::totalsLabel());
    QTextCharFormat email = plain;
    email.setFont(PdfCanvas::font(bold(11)));
    email.setForeground(L::brand());
    cursor.insertText(QStringLiteral("Note: "), plain);
    cursor.insertText(QStringLiteral("Please make payment within 10 days. For any billing "
                                     "inquiries, contact "),
                      plain);
    cursor.insertText(invoiceBillingEmail(), email);
    cursor.insertText(QStringLiteral("."), plain);
    // The box is the paragraph's height plus padding above and below. It is computed whether or
    // not painting is on, so measuring and drawing agree.
    const qreal height = paragraph.size().height() + 2 * kBoxPadding;
    if (canvas.painting()) {
        canvas.box(QRectF(kLeft, top, L::kContentWidth, height), L::noteBox(), 8);
        QPainter *painter = canvas.painter();
        painter->save();
        // drawContents() paints at the origin, so the painter is translated into the padded box
        // and restored afterwards.
        painter->translate(kLeft + kBoxPadding, top + kBoxPadding);
        paragraph.drawContents(painter);
        painter->restore();
    }
    return height;
}

qreal InvoiceDetailsPdf::_buildFooter(PdfCanvas &canvas, qreal top) const
{
    // The spacing below the note is 32 points; the spacing before the signature is 16.
    qreal y = top + _footerNote(canvas, top) + 32;
    y += canvas.text(QStringLiteral("Thank you for your business!"), bold(16),
                     QRectF(kLeft, y, 0, 0));
    y += 16;
    if (canvas.painting())
        drawPicture(canvas.painter(), AppAssets::path(m_data.signatureAsset), QPointF(kLeft, y),
                    L::kSignatureHeight);
    // The signature's height is added even when measuring, since the picture is only skipped, not
    // its space.
    y += L::kSignatureHeight;
    y += canvas.text(QStringLiteral("Authorized Signature"), regular(L::kBaseSize, L::label()),
                     QRectF(kLeft, y, 0, 0));
    return y - top;
}

bool generateInvoiceDetailsPdf(const InvoiceDetailsPdfData &data, QByteArray *bytes, QString *error)
{
    // The document uses the system locale by default.
    const InvoiceDetailsPdf document(data);
    return PrintService::writePdf(
        [&document](QPagedPaintDevice &device, QString *why) {
            return document.render(device, why);
        },
        bytes, error);
}

void printInvoiceDetailsPdf(const InvoiceDetailsPdfData &data, QWidget *parent)
{
    const InvoiceDetailsPdf document(data);
    // The lambda holds its own copy of the document, since layoutPdf() returns at once and the
    // callback may run after this function's locals are gone.
    serviceLocator.get<PrintService>().layoutPdf(
        [document](QPagedPaintDevice &device, QString *why) {
            return document.render(device, why);
        },
        parent);
}
