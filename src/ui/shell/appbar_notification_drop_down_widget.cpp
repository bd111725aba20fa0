/*
 * Makes the notifications drop-down: a NotificationBell given 4, whose clicks call the supplied
 * toggle, and a factory that builds a new AppbarNotificationWidget centred under it on each call.
 */
#include "ui/shell/appbar_notification_drop_down_widget.h"

#include "ui/shell/appbar_notification_widget.h"
#include "ui/shell/notification_bell.h"

AppbarNotificationDropDownWidget::AppbarNotificationDropDownWidget(QWidget *parent)
    : AppLargeDropDownWidget(
        [](Toggle toggle) {
            auto *bell = new NotificationBell(4);
            QObject::connect(bell, &QAbstractButton::clicked, bell, toggle);
            return bell;
        },
        [](int) { return new AppbarNotificationWidget; }, MenuPosition::bottomCenter, parent)
{
    setObjectName(QStringLiteral("notificationDropDown"));
}
