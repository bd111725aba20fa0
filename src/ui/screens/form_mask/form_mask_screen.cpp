/*
 * Creates the mask widget in the initializer. Once the showcase page exists, it adds one "Form
 * Mask" card to the page and puts the widget in that card.
 */
#include "ui/screens/form_mask/form_mask_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/form_mask/form_mask_widget.h"

FormMaskScreen::FormMaskScreen(QWidget *parent)
    : ShowcaseScreen(FormMaskRoute().pageName, QStringLiteral("Form Mask"), parent)
    , m_masks(new FormMaskWidget)
{
    inside()->addCard(inside()->card(QStringLiteral("Form Mask")))->addWidget(m_masks);
}
