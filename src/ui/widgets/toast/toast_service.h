#pragma once

#include "ui/widgets/toast/toast_kind.h"

#include <QString>

class AppRouter;

// Shows short notifications over the whole window without a widget at hand: each toast goes to
// the overlay of the window that hosts the router's root navigator. Holds nothing but the router.
class ToastService
{
public:
    explicit ToastService(AppRouter &router);
    explicit ToastService(AppRouter *router);

    // Shows `content` as the toast's title; the toast closes by itself after the overlay's display
    // time. Before the router has a host window there is nowhere to show it: the toast is dropped
    // with a warning in the debug log.
    void showToast(const QString &content, ToastType type = ToastType::success,
                   ToastStyle style = ToastStyle::fillColored, bool applyBlurEffect = false) const;

private:
    AppRouter &m_router;
};
