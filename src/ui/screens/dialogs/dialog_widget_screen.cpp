/*
 * Builds the dialog showcase page: one "Dialog Widget" card that stacks the alert, time picker and
 * date picker showcases 8 pixels apart, with another 8 pixels of space after the last.
 */
#include "ui/screens/dialogs/dialog_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/samples/alert_dialog_showcase.h"
#include "ui/widgets/samples/picker_dialog_showcases.h"

DialogWidgetScreen::DialogWidgetScreen(QWidget *parent)
    : ShowcaseScreen(DialogWidgetRoute().pageName, QStringLiteral("Dialog Widget"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Dialog Widget")));
    card->bodyLayout()->setSpacing(8);
    card->addWidget(new AlertDialogShowcase);
    card->addWidget(new TimePickerDialogShowcase);
    card->addWidget(new DatePickerDialogShowcase);
    card->addSpacing(8);
}
