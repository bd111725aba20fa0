#pragma once

#include "ui/shell/drop_down_card.h"

#include <QColor>
#include <QList>

// One row of the notification panel.
struct NotificationItemData
{
    QString icon;
    QColor color;
    QString title;
    QString time;
};

// The notification panel: a card 320 wide with the heading "You have 4 new notifications", the
// four notifications and the footer "See all notifications", separated by dividers.
class AppbarNotificationWidget : public DropDownCard
{
    Q_OBJECT

public:
    static constexpr int kCardWidth = 320;

    explicit AppbarNotificationWidget(QWidget *parent = nullptr);

    static QList<NotificationItemData> notifications();
};
