/*
 * Lets authentication pages replace themselves with another route through the registered router.
 */
#include "ui/widgets/auth/auth_navigation.h"

#include "core/app_router.h"
#include "core/service_locator.h"

#include <QAbstractButton>

namespace AuthNavigation {

void popAndPush(const PageRouteInfo &route)
{
    // Without a registered AppRouter the call does nothing.
    if (serviceLocator.isRegistered<AppRouter>())
        serviceLocator.get<AppRouter>().popAndPush(route);
}

void leadTo(QAbstractButton *button, const PageRouteInfo &route)
{
    // The route is captured by value, and the button is the connection's context, so the
    // connection ends with the button.
    QObject::connect(button, &QAbstractButton::clicked, button, [route] { popAndPush(route); });
}

} // namespace AuthNavigation
