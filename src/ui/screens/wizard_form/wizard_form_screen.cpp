/*
 * Builds the "Wizard Form" page: one card holding a wizard widget that is created for the screen's
 * current type.
 */
#include "ui/screens/wizard_form/wizard_form_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/wizard_form/wizard_form_widget.h"

WizardFormScreen::WizardFormScreen(QWidget *parent)
    : ShowcaseScreen(WizardFormRoute().pageName, QStringLiteral("Wizard Form"), parent)
    , m_wizard(new WizardFormWidget(screenType()))
{
    inside()->addCard(inside()->card(QStringLiteral("Wizard Form")))->addWidget(m_wizard);
    // Later screen type changes reach the wizard, so its layout switches between mobile and wider
    // forms.
    connect(this, &ShowcaseScreen::screenTypeChanged, m_wizard, &WizardFormWidget::setScreenType);
}
