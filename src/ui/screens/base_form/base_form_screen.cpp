/*
 * Shows one card titled Base Form holding a BaseFormWidget, built for the screen type at
 * construction and told of every later change of screen type.
 */
#include "ui/screens/base_form/base_form_screen.h"

#include "core/app_routes.h"
#include "ui/screens/base_form/base_form_widget.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"

BaseFormScreen::BaseFormScreen(QWidget *parent)
    : ShowcaseScreen(BaseFormRoute().pageName, QStringLiteral("Base Form"), parent)
    , m_form(new BaseFormWidget(screenType()))
{
    inside()->addCard(inside()->card(QStringLiteral("Base Form")))->addWidget(m_form);
    connect(this, &ShowcaseScreen::screenTypeChanged, m_form, &BaseFormWidget::setScreenType);
}
