/*
 * Makes the top bar's grid menu drop-down. The trigger is a dashboard icon button that calls the
 * supplied toggle on each click. The factory ignores its int argument and builds a new
 * AppbarGridMenuButtonWidget on every call, placed at the button's bottom start.
 */
#include "ui/shell/appbar_menu_botton_widget.h"

#include "ui/shell/appbar_grid_menu_button_widget.h"
#include "ui/shell/top_bar_icon_button.h"
#include "ui/widgets/material/catalogue_name.h"

AppbarMenuBottonWidget::AppbarMenuBottonWidget(QWidget *parent)
    : AppLargeDropDownWidget(
        [](Toggle toggle) {
            auto *button = new TopBarIconButton(QStringLiteral("dashboard"));
            button->setObjectName(QStringLiteral("gridMenuButton"));
            CatalogueName::setName(button, QStringLiteral("a11y.shell.gridMenu"));
            QObject::connect(button, &QToolButton::clicked, button, toggle);
            return button;
        },
        [](int) { return new AppbarGridMenuButtonWidget; }, MenuPosition::bottomStart, parent)
{
    setObjectName(QStringLiteral("gridMenuDropDown"));
}
