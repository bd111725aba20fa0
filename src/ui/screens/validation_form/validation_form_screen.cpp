/*
 * Shows the registration form in its own card above a pair made of the input type and input range
 * cards. A single lambda handles screen type: it sets the form's field pairs and lays the card
 * pair out as a row everywhere except mobile.
 */
#include "ui/screens/validation_form/validation_form_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/validation_form/input_range_validation_widget.h"
#include "ui/screens/validation_form/input_type_validation_widget.h"
#include "ui/screens/validation_form/validation_form_widget.h"
#include "ui/widgets/responsive/row_or_column.h"

ValidationFormScreen::ValidationFormScreen(QWidget *parent)
    : ShowcaseScreen(ValidationFormRoute().pageName, QStringLiteral("Validation Form"), parent)
    , m_form(new ValidationFormWidget(screenType()))
    , m_types(new InputTypeValidationWidget)
    , m_ranges(new InputRangeValidationWidget)
{
    inside()->addCard(inside()->card(QStringLiteral("Validation Form")))->addWidget(m_form);
    RowOrColumn *pair = inside()->addPair(m_types, m_ranges);
    const auto arrange = [this, pair](ScreenType type) {
        m_form->setScreenType(type);
        pair->setRow(type != ScreenType::mobile);
    };
    // Run once here so the layout already matches the current screen type before any change signal
    // arrives.
    arrange(screenType());
    connect(this, &ShowcaseScreen::screenTypeChanged, this, arrange);
}
