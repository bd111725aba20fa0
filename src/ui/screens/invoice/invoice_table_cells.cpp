/*
 * Builds the cell widgets of an invoice table, with one free function per column. Each function
 * takes an InvoiceListItem and returns a new widget with no parent, for the caller to place. Every
 * cell uses cellRow's horizontal layout, padded 16 on the sides with 8 between items. Colours come
 * either from the item itself or from the theme.
 */
#include "ui/screens/invoice/invoice_table_cells.h"

#include "theme/data/theme_data.h"
#include "ui/style/material_icon.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"
#include "ui/widgets/page/status_pill.h"
#include "ui/widgets/page/themed_icon.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCellPadding = 16;
constexpr int kGap = 8;
constexpr int kNumberIconSize = 18;
constexpr int kAvatarRadius = 15;
constexpr int kEmailPixelSize = 12;
constexpr int kActionIconSize = 20;

// The row is installed on the cell, so the cell owns it; the padding is horizontal only, so the
// cell's height is left to the table row.
QHBoxLayout *cellRow(QWidget *cell)
{
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(kCellPadding, 0, kCellPadding, 0);
    row->setSpacing(kGap);
    return row;
}

// Returns the theme's onSurfaceVariant colour; it is passed as a function, so it is read from
// whichever theme is given.
QColor grey(const quillary::ThemeData &theme)
{
    return theme.colorScheme.onSurfaceVariant().toQColor();
}

} // namespace

namespace InvoiceTableCells {

QWidget *number(const InvoiceListItem &item)
{
    auto *cell = new QWidget;
    QHBoxLayout *row = cellRow(cell);
    // The item's icon colour is converted once and captured, so this icon keeps that colour
    // whatever the theme.
    const QColor color = QColor::fromRgba(item.iconColor);
    row->addWidget(new ThemedIcon(
        QStringLiteral("description"), kNumberIconSize,
        [color](const quillary::ThemeData &) { return color; }, MaterialIcon::Variant::outlined));
    auto *text = new ThemedLabel(item.invoiceNumber, quillary::TextStyleRole::bodyMedium);
    text->setBold(true);
    row->addWidget(text, 1);
    return cell;
}

QWidget *client(const InvoiceListItem &item)
{
    auto *cell = new QWidget;
    QHBoxLayout *row = cellRow(cell);
    // The picture is 30 across, twice the radius of 15, so rounding its corners by 15 makes it a
    // circle. The fixed size stops the row from stretching it.
    auto *avatar = new AssetPicture(item.clientAvatar, 2 * kAvatarRadius);
    avatar->setCover(true);
    avatar->setCornerRadius(kAvatarRadius);
    avatar->setFixedSize(2 * kAvatarRadius, 2 * kAvatarRadius);
    avatar->setAccessibleName(item.clientName);
    row->addWidget(avatar);
    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto *name = new ThemedLabel(item.clientName, quillary::TextStyleRole::bodyMedium);
    name->setBold(true);
    auto *email = new ThemedLabel(item.clientEmail, quillary::TextStyleRole::bodySmall);
    email->setPixelSize(kEmailPixelSize);
    email->setColor(grey);
    // The stretches above and below centre the name and e-mail pair vertically in the cell.
    lines->addStretch(1);
    lines->addWidget(name);
    lines->addWidget(email);
    lines->addStretch(1);
    row->addLayout(lines, 1);
    return cell;
}

QWidget *status(const InvoiceListItem &item)
{
    auto *cell = new QWidget;
    QHBoxLayout *row = cellRow(cell);
    // The pill takes its colour from the item. Centring it vertically and adding a stretch after
    // it keeps it at its own size at the start of the cell.
    auto *chip = new StatusPill(item.status, QColor::fromRgba(item.statusColor), 0.1);
    chip->setPadding(QMargins(12, 4, 12, 4));
    chip->setRadius(8);
    chip->setObjectName(QStringLiteral("status"));
    row->addWidget(chip, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return cell;
}

QWidget *actions(const InvoiceListItem &item)
{
    auto *cell = new QWidget;
    QHBoxLayout *row = cellRow(cell);
    // Spacing is zero, so the three buttons touch each other, with only the cell's side padding
    // around them.
    row->setSpacing(0);
    const struct
    {
        const char *icon;
        const char *name;
    } buttons[] = {{"visibility", "a11y.invoice.view"},
                   {"edit", "a11y.invoice.edit"},
                   {"delete", "a11y.invoice.delete"}};
    // Each button gets its outlined icon at 20 and a catalogue name built from its key with the
    // invoice number passed as an argument, which lets the buttons of different rows be told
    // apart.
    for (const auto &b : buttons) {
        auto *button = new QToolButton;
        button->setIcon(
            MaterialIcon::icon(QString::fromLatin1(b.icon), MaterialIcon::Variant::outlined));
        button->setIconSize(QSize(kActionIconSize, kActionIconSize));
        CatalogueName::setName(button, QString::fromLatin1(b.name), {item.invoiceNumber});
        row->addWidget(button);
    }
    row->addStretch(1);
    return cell;
}

} // namespace InvoiceTableCells
