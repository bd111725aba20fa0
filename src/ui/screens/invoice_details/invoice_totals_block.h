#pragma once

#include "model/invoice_details_data.h"

#include <QWidget>

class QLabel;

// The totals of the on-screen invoice, 300 wide (less on a phone): "Subtotal", "Shipping" ("Free"
// when there is none), "Discount (5%)" in red, "Tax (7%)", a divider and "Total" in large bold. The
// figures are those of the invoice's one totals routine, the same the printout shows.
class InvoiceTotalsBlock : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceTotalsBlock(const InvoiceDetailsPdfData &invoice, QWidget *parent = nullptr);

    // The value label of a row by its label text ("Total", "Tax (7%)" …); none for another text.
    QLabel *valueOf(const QString &label) const;

    // 300 wide, narrower only where the page is.
    QSize sizeHint() const override;

    static constexpr int kWidth = 300;

private:
    void addRow(const QString &label, const QString &value, bool isTotal = false,
                const QColor &valueColor = {});

    QList<QPair<QString, QLabel *>> m_values;
};
