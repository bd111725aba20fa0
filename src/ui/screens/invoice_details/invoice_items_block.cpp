/*
 * Lays out the billed lines as a five-column grid. The headings sit in grid row 0 and a divider in
 * row 1; item r sits in row 2(r+1), with its divider in the row just below. cell creates the text
 * cells and put places them, end-aligning the quantity, unit price and total columns. cellText
 * reads a cell back from that grid.
 */
#include "ui/screens/invoice_details/invoice_items_block.h"

#include "theme/data/theme_data.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/material_divider.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCellPadding = 12;
constexpr int kDescriptionPixelSize = 12;
// 0.5 : 3 : 1 : 1 : 1, doubled to whole numbers.
constexpr int kStretch[] = {1, 6, 2, 2, 2};

QColor grey(const quillary::ThemeData &theme)
{
    return theme.colorScheme.onSurfaceVariant().toQColor();
}

bool endAligned(int column)
{
    // Columns 2 to 4 hold the quantity, the unit price and the total.
    return column >= 2;
}

} // namespace

InvoiceItemsBlock::InvoiceItemsBlock(const QList<InvoiceDetailsItem> &items, QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(0);
    for (int c = 0; c < int(std::size(kStretch)); ++c)
        m_grid->setColumnStretch(c, kStretch[c]);
    const char *headings[] = {"#", "PRODUCT DETAILS", "QTY", "UNIT PRICE", "TOTAL"};
    for (int c = 0; c < int(std::size(headings)); ++c)
        put(cell(QString::fromLatin1(headings[c]), true, true), 0, c);
    addLine(1);
    for (int r = 0; r < items.size(); ++r) {
        const InvoiceDetailsItem &item = items[r];
        // Item 0 lands in grid row 2 with its divider in row 3, and item 1 in rows 4 and 5.
        // cellText depends on this even spacing.
        const int row = 2 * (r + 1);
        addLine(row + 1);
        put(cell(item.lineNumber, true, false), row, 0);
        auto *product = new QWidget;
        auto *lines = new QVBoxLayout(product);
        lines->setContentsMargins(0, kCellPadding, 0, kCellPadding);
        lines->setSpacing(2);
        auto *title = new ThemedLabel(item.title, quillary::TextStyleRole::bodyMedium);
        title->setBold(true);
        title->setWordWrap(true);
        auto *description = new ThemedLabel(item.description, quillary::TextStyleRole::bodySmall);
        description->setPixelSize(kDescriptionPixelSize);
        description->setColor(grey);
        description->setWordWrap(true);
        lines->addWidget(title);
        lines->addWidget(description);
        m_grid->addWidget(product, row, 1);
        put(cell(QString::number(item.quantity), false, false), row, 2);
        // The unit price is turned into whole cents before formatting. Rounding matters here:
        // 19.99 × 100 is just under 1999 in floating point, and qRound64 brings it back to 1999.
        put(cell(invoiceAmountText(qRound64(item.unitPrice * 100)), false, false), row, 3);
        put(cell(invoiceAmountText(invoiceLineTotal(item)), true, false), row, 4);
    }
}

void InvoiceItemsBlock::put(QLabel *label, int gridRow, int column)
{
    // The layout places end-aligned cells at the end of the reading direction.
    if (endAligned(column))
        m_grid->addWidget(label, gridRow, column, Qt::AlignTrailing | Qt::AlignVCenter);
    else
        m_grid->addWidget(label, gridRow, column);
}

QLabel *InvoiceItemsBlock::cell(const QString &text, bool bold, bool grey)
{
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::bodyMedium);
    label->setBold(bold);
    label->setWordWrap(true); // headings take two lines in a phone's narrow columns
    if (grey)
        label->setColor(::grey);
    label->setContentsMargins(0, kCellPadding, 0, kCellPadding);
    return label;
}

void InvoiceItemsBlock::addLine(int gridRow)
{
    auto *line = new MaterialDivider;
    line->setSpace(1);
    // Each divider spans all five columns.
    m_grid->addWidget(line, gridRow, 0, 1, int(std::size(kStretch)));
}

QString InvoiceItemsBlock::cellText(int row, int column) const
{
    // row counts data rows, not grid rows: 0 reads the headings, and 1 reads the first item at
    // grid row 2.
    QLayoutItem *item = m_grid->itemAtPosition(2 * row, column);
    // Empty positions, and layout items that hold no widget, give an empty string.
    if (!item || !item->widget())
        return {};
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
        return label->text();
    // The product cell is a plain widget holding two labels. The first label found is returned:
    // the title, which was added before the description.
    const QList<QLabel *> labels = item->widget()->findChildren<QLabel *>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}
