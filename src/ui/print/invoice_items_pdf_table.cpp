/*
 * Builds the invoice's item table as rows of cells from the invoice data and places one row at a
 * time on a PdfCanvas. Each cell holds one or more text runs stacked vertically. The constructor
 * turns items into formatted cells once. place() divides the width by column shares, sizes the row
 * by its tallest cell and, only when painting, draws the cells and the row's bottom rule. Its
 * return value is the row height, whether or not it painted, which the page layout uses to decide
 * page breaks.
 */
#include "ui/print/invoice_items_pdf_table.h"

#include "model/invoice_details_data.h"
#include "ui/print/invoice_pdf_layout.h"

#include <cmath>

namespace {
using Run = InvoiceItemsPdfTable::Run;
using Cell = InvoiceItemsPdfTable::Cell;
namespace L = InvoicePdfLayout;

Cell cell(const QString &text, const PdfTextStyle &style, bool alignEnd)
{
    return Cell {.runs = {Run {text, style}}, .alignEnd = alignEnd};
}

qreal cellHeight(PdfCanvas &canvas, const Cell &cell, qreal width)
{
    // Unlike the measuring helper in the page layout, this helper restores the canvas's previous
    // painting state. That lets place() call it in the middle of painting.
    const bool painting = canvas.painting();
    canvas.setPainting(false);
    qreal height = 0;
    // The runs stack vertically, so the cell's height is the sum of their heights at the column
    // width.
    for (const Run &run : cell.runs)
        height += canvas.text(run.text, run.style, QRectF(0, 0, width, 0));
    canvas.setPainting(painting);
    return height;
}
} // namespace

InvoiceItemsPdfTable::InvoiceItemsPdfTable(const InvoiceDetailsPdfData &data, const QLocale &locale)
{
    // The heading row has the same five columns as the item rows, with the numeric columns aligned
    // to the end.
    const PdfTextStyle headingStyle {.size = L::kBaseSize, .bold = true, .color = L::label()};
    m_heading = {cell(QStringLiteral("#"), headingStyle, false),
                 cell(QStringLiteral("PRODUCT DETAILS"), headingStyle, false),
                 cell(QStringLiteral("QTY"), headingStyle, true),
                 cell(QStringLiteral("UNIT PRICE"), headingStyle, true),
                 cell(QStringLiteral("TOTAL"), headingStyle, true)};
    const PdfTextStyle small {.size = 11};
    for (const InvoiceDetailsItem &item : data.items) {
        // Rounding to the nearest cent rather than truncating: 19.99 × 100 is 1998.999…, which
        // llround makes 1999, while truncation would give 1998.
        const qint64 unitCents = std::llround(item.unitPrice * 100.0);
        Cell details {.runs = {Run {item.title, {.size = L::kBaseSize, .bold = true}},
                               Run {item.description, {.size = 10, .color = L::label()}}}};
        m_rows << Row {cell(item.lineNumber, small, false), details,
                       cell(QString::number(item.quantity), small, true),
                       cell(invoiceAmountText(unitCents, locale), small, true),
                       cell(invoiceAmountText(invoiceLineTotal(item), locale),
                            {.size = L::kBaseSize, .bold = true}, true)};
    }
}

qreal InvoiceItemsPdfTable::place(PdfCanvas &canvas, const Row &row, qreal left, qreal width,
                                  qreal top)
{
    // Shares are normalised by their sum. For example, shares summing to 10 give a column with
    // share 4 exactly 200 of a 500-wide table. The row must not have more cells than there are
    // shares.
    qreal shareSum = 0;
    for (qreal share : L::kColumnShares)
        shareSum += share;
    QList<qreal> widths;
    qreal contentHeight = 0;
    for (int i = 0; i < row.size(); ++i) {
        widths << width * L::kColumnShares[i] / shareSum;
        contentHeight = std::max(contentHeight, cellHeight(canvas, row.at(i), widths.last()));
    }
    // The row height is the tallest cell plus padding above and below, plus 1 for the bottom rule.
    const qreal rowHeight = contentHeight + 2 * L::kCellPadding + 1;
    if (canvas.painting()) {
        qreal x = left;
        for (int i = 0; i < row.size(); ++i) {
            const Cell &c = row.at(i);
            // Vertically centred in the row's padded height.
            qreal y
                = top + L::kCellPadding + (contentHeight - cellHeight(canvas, c, widths.at(i))) / 2;
            for (const Run &run : c.runs)
                y += canvas.text(run.text, run.style, QRectF(x, y, widths.at(i), 0),
                                 c.alignEnd ? Qt::AlignRight : Qt::AlignLeft);
            x += widths.at(i);
        }
        // The 1-point rule is centred half a point above the row's bottom, inside the extra unit
        // reserved for it.
        canvas.line(left, left + width, top + rowHeight - 0.5, L::tableLine());
    }
    return rowHeight;
}
