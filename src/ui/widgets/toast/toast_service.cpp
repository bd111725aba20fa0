/*
 * Turns a plain message into toast options and passes them to the overlay of the widget that hosts
 * the router's navigator, creating that overlay on first use.
 */
#include "ui/widgets/toast/toast_service.h"

#include "core/app_router.h"
#include "ui/widgets/toast/toast_overlay.h"

#include <QLoggingCategory>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcToast, "quillary.toast")

AppRouter &requireRouter(AppRouter *router)
{
    // Rejecting null here means the reference member is never bound through a null pointer.
    if (!router)
        throw std::invalid_argument("ToastService needs a router");
    return *router;
}

} // namespace

ToastService::ToastService(AppRouter &router)
    : m_router(router)
{ }

ToastService::ToastService(AppRouter *router)
    : m_router(requireRouter(router))
{ }

void ToastService::showToast(const QString &content, ToastType type, ToastStyle style,
                             bool applyBlurEffect) const
{
    // A host that is missing and a host that is not a widget both lead to the warning below.
    auto *host = qobject_cast<QWidget *>(m_router.navigatorHost());
    if (!host) {
        qCWarning(lcToast) << "No window hosts the navigator yet; toast dropped:" << content;
        return;
    }
    ToastOptions options;
    options.title = content;
    options.type = type;
    options.style = style;
    options.applyBlurEffect = applyBlurEffect;
    ToastOverlay::of(host)->showToast(options);
}
