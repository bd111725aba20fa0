/*
 * Builds the notification panel as a drop-down card with a heading, one divider and row for each
 * entry of notifications(), then a closing divider and a centred footer. Each row places a
 * 24-pixel Material icon in the entry's colour beside the title, which sits over the time. The
 * list comes from a fixed function, and the heading's count is written into its text rather than
 * derived from that list. Nothing in the panel handles clicks.
 */
#include "ui/shell/appbar_notification_widget.h"

#include "ui/shell/themed_divider.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {

// An icon of the Material font at 24 in a fixed colour.
class IconGlyph : public QWidget
{
public:
    IconGlyph(QString name, QColor color, QWidget *parent)
        : QWidget(parent)
        , m_name(std::move(name))
        , m_color(color)
    {
        // A fixed 24 by 24 stops the row layout from stretching the glyph, and paintEvent fills
        // exactly this rect.
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        MaterialIcon::paint(painter, rect(), m_name, m_color);
    }

private:
    QString m_name;
    QColor m_color;
};

// A notification: a tap area that does nothing, with the icon, the title and the time.
QWidget *notificationRow(const NotificationItemData &item, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    // Top alignment keeps the icon level with the title line when the two-line text column is
    // taller than the icon.
    layout->addWidget(new IconGlyph(item.icon, item.color, row), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new ThemedLabel(item.title, TextStyleRole::bodyMedium, row));
    texts->addWidget(new ThemedLabel(item.time, TextStyleRole::bodySmall, row));
    // Stretch 1 gives the text column all the width left over after the icon and the 16 of
    // spacing.
    layout->addLayout(texts, 1);
    return row;
}
} // namespace

QList<NotificationItemData> AppbarNotificationWidget::notifications()
{
    // Each entry holds the icon name, the icon colour, the title and the time, in the field order
    // of NotificationItemData.
    return {
        {QStringLiteral("person_add"), QColor(0x21, 0x96, 0xF3),
         QStringLiteral("New user registered"), QStringLiteral("2 minutes ago")},
        {QStringLiteral("shopping_cart"), QColor(0x4C, 0xAF, 0x50),
         QStringLiteral("New order has been placed"), QStringLiteral("5 minutes ago")},
        {QStringLiteral("payment"), QColor(0xFF, 0x98, 0x00),
         QStringLiteral("Your payment is successful"), QStringLiteral("10 minutes ago")},
        {QStringLiteral("article"), QColor(0x9C, 0x27, 0xB0),
         QStringLiteral("New article has been published"), QStringLiteral("1 hour ago")},
    };
}

AppbarNotificationWidget::AppbarNotificationWidget(QWidget *parent)
    : DropDownCard(kCardWidth, parent)
{
    setObjectName(QStringLiteral("notificationPanel"));
    QVBoxLayout *layout = cardLayout();
    auto *heading = new ThemedLabel(QStringLiteral("You have 4 new notifications"),
                                    TextStyleRole::titleMedium, this);
    // These margins pad the label's own text by 16 on every side, because the card layout gives
    // the heading no spacing.
    heading->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(heading);
    // A divider goes before every row, and one more is added after the loop, so n entries give n +
    // 1 dividers; the four entries here give five.
    for (const NotificationItemData &item : notifications()) {
        layout->addWidget(new ThemedDivider(this));
        layout->addWidget(notificationRow(item, this));
    }
    layout->addWidget(new ThemedDivider(this));
    auto *footer = new ThemedLabel(QStringLiteral("See all notifications"),
                                   TextStyleRole::titleMedium, this);
    footer->setAlignment(Qt::AlignCenter);
    footer->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(footer);
}
