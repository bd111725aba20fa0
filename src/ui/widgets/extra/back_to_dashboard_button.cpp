/*
 * A home-icon button that pops the router's current page when clicked, provided a router has been
 * registered. Otherwise the click does nothing.
 */
#include "ui/widgets/extra/back_to_dashboard_button.h"

#include "core/app_router.h"
#include "core/service_locator.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"

BackToDashboardButton::BackToDashboardButton(const QString &text, QWidget *parent)
    : QPushButton(MaterialIcon::icon(QStringLiteral("home")), text, parent)
{
    Material::setButtonKind(this, Material::ButtonKind::elevated);
    connect(this, &QPushButton::clicked, this, [] {
        if (serviceLocator.isRegistered<AppRouter>())
            serviceLocator.get<AppRouter>().pop();
    });
}

QSize BackToDashboardButton::sizeHint() const
{
    // The padding of 24 × 16 around the icon and text.
    const QSize content = fontMetrics().size(Qt::TextSingleLine, text());
    // The width is the text, plus the icon, plus an 8 gap between them, plus 24 on each side; text
    // 100 wide with a 24 icon gives 180. The height is the taller of text and icon plus 16 above
    // and below.
    return {content.width() + iconSize().width() + 8 + 2 * 24,
            qMax(content.height(), iconSize().height()) + 2 * 16};
}
