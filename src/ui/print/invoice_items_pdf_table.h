#pragma once

#include "ui/print/pdf_canvas.h"

#include <QList>
#include <QLocale>

struct InvoiceDetailsPdfData;

// The items table of the printed invoice: a heading row ("#", "PRODUCT DETAILS", "QTY",
// "UNIT PRICE", "TOTAL") and one row per billed line, across the content width in the shares
// 0.5 : 3 : 1 : 1 : 1, each row padded 12 above and below with a light line under it. The
// document places the rows; a row that does not fit on a page goes to the next one under a
// repeated heading.
class InvoiceItemsPdfTable
{
public:
    struct Run
    {
        QString text;
        PdfTextStyle style;
    };
    // A cell: runs stacked top to bottom, aligned to the start or to the end.
    struct Cell
    {
        QList<Run> runs;
        bool alignEnd = false;
    };
    using Row = QList<Cell>;

    InvoiceItemsPdfTable(const InvoiceDetailsPdfData &data, const QLocale &locale);

    const Row &heading() const { return m_heading; }
    const QList<Row> &rows() const { return m_rows; }

    // Height of a row with its padding and line; writes it at `top` when the canvas paints.
    static qreal place(PdfCanvas &canvas, const Row &row, qreal left, qreal width, qreal top);

private:
    Row m_heading;
    QList<Row> m_rows;
};
