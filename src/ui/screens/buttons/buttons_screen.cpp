#include "buttons_screen.h"

#include "button_showcases.h"
#include "chip_showcase.h"
#include "connected_button_showcases.h"
#include "fab_showcase.h"
#include "icon_button_showcases.h"
#include "showcase_card.h"
#include "showcase_inside_widget.h"

namespace {

using Fill = void (*)(ShowcaseCard *card);

template<class Sample> void fillWith(ShowcaseCard *card)
{
    card->addWidget(new Sample);
}

void fillIconButtons(ShowcaseCard *card)
{
    card->addWidget(new IconButtonShowcase);
    card->addSpacing(16);
    card->addWidget(new IconButtonVariantsShowcase);
}

struct CardSetup
{
    const char *title;
    Fill fill;
};

struct RowSetup
{
    CardSetup first;
    CardSetup second;
};

const RowSetup rows[] = {
    {{"Elevated Buttons", fillWith<ElevatedButtonShowcase>},
     {"Filled button", fillWith<FilledButtonShowcase>}},
    {{"Filled tonal button", fillWith<FilledButtonTonalShowcase>},
     {"Outlined button", fillWith<OutlinedButtonShowcase>}},
    {{"Text button", fillWith<TextButtonShowcase>},
     {"Toggle Buttons", fillWith<ToggleButtonsShowcase>}},
    {{"Segmented Button", fillWith<SegmentedButtonShowcase>},
     {"Fab Button", fillWith<FabShowcase>}},
    {{"Icon Button", fillIconButtons}, {"Chip Button", fillWith<ChipShowcase>}},
};

} // namespace

ButtonsScreen::ButtonsScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("ButtonsRoute"), QStringLiteral("Buttons"), parent)
{
    ShowcaseInsideWidget *page = inside();
    auto build = [page](const CardSetup &setup) {
        ShowcaseCard *card = page->card(QString::fromLatin1(setup.title));
        setup.fill(card);
        return card;
    };
    for (const RowSetup &row : rows)
        page->addPair(build(row.first), build(row.second));
}
