/*
 * Builds the invoice's totals column. The constructor reads the figures from the invoice's
 * totals() once, formats each with invoiceAmountText and adds one label/value row per figure
 * through addRow, with a divider before the total. addRow appends each row to the vertical layout
 * the constructor installs and records the value label under its label text in m_values, which
 * valueOf searches. sizeHint fixes the width at kWidth and lets the layout decide the height.
 */
#include "ui/screens/invoice_details/invoice_totals_block.h"

#include "theme/data/theme_data.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kRowGap = 8;
constexpr int kDividerBand = 32;
constexpr int kRowPixelSize = 14;
constexpr int kTotalPixelSize = 18;
constexpr QRgb kDiscountRed = 0xFFF44336;

// Formats a row heading with its percentage. For example ("Tax", 7) gives "Tax (7%)" and
// ("Discount", 7.5) gives "Discount (7.5%)". The 'g' format with 15 digits drops trailing zeros,
// so whole percentages show no decimals.
QString percentLabel(const char *name, double percent)
{
    return QStringLiteral("%1 (%2%)")
        .arg(QString::fromLatin1(name), QString::number(percent, 'g', 15));
}

} // namespace

InvoiceTotalsBlock::InvoiceTotalsBlock(const InvoiceDetailsPdfData &invoice, QWidget *parent)
    : QWidget(parent)
{
    setMaximumWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowGap);
    const InvoiceTotals totals = invoice.totals();
    addRow(QStringLiteral("Subtotal"), invoiceAmountText(totals.subtotal));
    // Only a shipping figure of exactly zero reads "Free"; any other value is formatted as an
    // amount.
    addRow(QStringLiteral("Shipping"),
           totals.shipping == 0 ? QStringLiteral("Free") : invoiceAmountText(totals.shipping));
    // The discount amount gets a leading minus and a red value colour.
    addRow(percentLabel("Discount", invoice.discountPercent),
           QStringLiteral("-") + invoiceAmountText(totals.discount), false,
           QColor::fromRgba(kDiscountRed));
    addRow(percentLabel("Tax", invoice.taxPercent), invoiceAmountText(totals.tax));
    // The rows' gaps above and below make up the divider's band of 32.
    auto *divider = new MaterialDivider;
    // 32 − 2 × 8 leaves 16 for the divider itself.
    divider->setSpace(kDividerBand - 2 * kRowGap);
    column->addWidget(divider);
    addRow(QStringLiteral("Total"), invoiceAmountText(totals.total), true);
}

void InvoiceTotalsBlock::addRow(const QString &label, const QString &value, bool isTotal,
                                const QColor &valueColor)
{
    const int pixelSize = isTotal ? kTotalPixelSize : kRowPixelSize;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *name = new ThemedLabel(label, quillary::TextStyleRole::bodyMedium);
    name->setPixelSize(pixelSize);
    name->setBold(isTotal);
    name->setColor([](const quillary::ThemeData &theme) {
        return theme.colorScheme.onSurfaceVariant().toQColor();
    });
    auto *amount = new ThemedLabel(value, quillary::TextStyleRole::bodyMedium);
    amount->setPixelSize(pixelSize);
    amount->setBold(isTotal);
    // An invalid colour, which is the default, leaves the value in the label's default text
    // colour.
    if (valueColor.isValid())
        amount->setColor([valueColor](const quillary::ThemeData &) { return valueColor; });
    amount->setAccessibleName(label);
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(amount);
    // The cast relies on the constructor having installed a QVBoxLayout before its first addRow
    // call.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    m_values.append({label, amount});
}

QSize InvoiceTotalsBlock::sizeHint() const
{
    return {kWidth, QWidget::sizeHint().height()};
}

QLabel *InvoiceTotalsBlock::valueOf(const QString &label) const
{
    // Linear search that returns the first row whose label text matches exactly.
    for (const auto &[text, value] : m_values) {
        if (text == label)
            return value;
    }
    return nullptr;
}
