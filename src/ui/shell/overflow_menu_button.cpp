/*
 * Builds and opens the top bar's overflow menu. Its three items carry the values 1, 2 and 3, which
 * activate turns into the quick-settings signal, a move to the settings route, or the reset dialog
 * that restores the theme defaults once confirmed. Each click builds a new menu that deletes
 * itself when it closes.
 */
#include "ui/shell/overflow_menu_button.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "theme/theme_controller.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QMenu>

OverflowMenuButton::OverflowMenuButton(AppRouter &router, ThemeController &controller,
                                       QWidget *parent)
    : TopBarIconButton(QStringLiteral("more_vert"), false, parent)
    , m_router(router)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("overflowMenuButton"));
    CatalogueName::setName(this, QStringLiteral("a11y.shell.more"));
    connect(this, &QToolButton::clicked, this, &OverflowMenuButton::openMenu);
}

QMenu *OverflowMenuButton::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("overflowMenu"));
    Material::setMenuKind(menu, Material::MenuKind::popup);
    const struct
    {
        const char *icon;
        const char *text;
    } items[] = {
        {"settings", "Settings"}, {"language", "Change Theme"}, {"restore", "Reset Theme Setting"}};
    // Values follow the order of items, starting at 1; reordering the array changes what activate
    // does for each entry.
    int value = 1;
    for (const auto &item : items) {
        QAction *action = menu->addAction(MaterialIcon::icon(QLatin1String(item.icon)),
                                          QLatin1String(item.text));
        action->setData(value++);
    }
    connect(menu, &QMenu::triggered, this,
            [this](QAction *action) { activate(action->data().toInt()); });
    return menu;
}

void OverflowMenuButton::activate(int value)
{
    switch (value) {
    case 1:
        emit quickSettingsRequested();
        break;
    case 2:
        m_router.popAndPush(SettingRoute());
        break;
    case 3: {
        // The dialog's callback holds the controller, not the button, and resets only when it gets
        // true.
        ThemeController *controller = &m_controller;
        ShellDialogs::showResetDialog(this, [controller](bool reset) {
            if (reset)
                controller->resetAllToDefaults();
        });
        break;
    }
    // Any other value is ignored.
    default:
        break;
    }
}

void OverflowMenuButton::openMenu()
{
    QMenu *menu = buildMenu();
    // Each click builds a new menu; deleting it on close keeps menus from piling up under the
    // button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPoint corner
        = rtl ? rect().bottomLeft() : rect().bottomRight() - QPoint(menu->sizeHint().width(), 0);
    menu->popup(mapToGlobal(corner));
}
