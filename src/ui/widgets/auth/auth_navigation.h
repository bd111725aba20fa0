#pragma once

#include "core/app_routes.h"

class QAbstractButton;

// The authentication pages lead on by putting the chosen page in their own place.
namespace AuthNavigation {
void popAndPush(const PageRouteInfo &route);
// Makes a click on `button` lead to `route`.
void leadTo(QAbstractButton *button, const PageRouteInfo &route);
} // namespace AuthNavigation
