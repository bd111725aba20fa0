#include "dialog_widget_screen.h"

#include "alert_dialog_showcase.h"
#include "picker_dialog_showcases.h"
#include "showcase_card.h"
#include "showcase_inside_widget.h"

DialogWidgetScreen::DialogWidgetScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("DialogWidgetRoute"), QStringLiteral("Dialog Widget"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Dialog Widget")));
    card->bodyLayout()->setSpacing(8);
    card->addWidget(new AlertDialogShowcase);
    card->addWidget(new TimePickerDialogShowcase);
    card->addWidget(new DatePickerDialogShowcase);
    card->addSpacing(8);
}
