/*
 * Places the user-rows form and the contact form each in its own card. It also forwards the
 * screen's type changes to the user rows, so their fields switch between stacked and side by side.
 */
#include "ui/screens/nested_form/nested_form_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/nested_form/nested_field_form_widget.h"
#include "ui/screens/nested_form/nested_form_widget.h"

NestedFormScreen::NestedFormScreen(QWidget *parent)
    : ShowcaseScreen(NestedFormRoute().pageName, QStringLiteral("Nested Form"), parent)
    , m_users(new NestedFormWidget(screenType()))
    , m_contact(new NestedFieldFormWidget)
{
    inside()->addCard(inside()->card(QStringLiteral("Nested Form")))->addWidget(m_users);
    inside()->addCard(inside()->card(QStringLiteral("Nested Form field")))->addWidget(m_contact);
    connect(this, &ShowcaseScreen::screenTypeChanged, m_users, &NestedFormWidget::setScreenType);
}
