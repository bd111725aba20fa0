#pragma once

#include "model/invoice_details_data.h"

#include <QWidget>

class QGridLayout;
class QLabel;

// The billed lines of the on-screen invoice: "#", "PRODUCT DETAILS", "QTY", "UNIT PRICE" and
// "TOTAL" in grey bold, then one row per line (number in bold, title in bold over the grey
// description, quantity, unit price, line total in bold; the last three at the end), columns in
// the proportion 0.5 : 3 : 1 : 1 : 1, thin lines under every row, cells padded 12 above and below.
class InvoiceItemsBlock : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceItemsBlock(const QList<InvoiceDetailsItem> &items, QWidget *parent = nullptr);

    // The text of a cell (row 0: the headings).
    QString cellText(int row, int column) const;

private:
    // A line under a row, across all columns.
    void addLine(int gridRow);
    QLabel *cell(const QString &text, bool bold, bool grey);
    void put(QLabel *label, int gridRow, int column);

    QGridLayout *m_grid;
};
