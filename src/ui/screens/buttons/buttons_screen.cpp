/*
 * Builds the Buttons showcase page from a fixed table: each entry of rows names two cards, and
 * each card is a title plus a function that fills it with sample widgets. The constructor walks
 * the table in order, asks the inside page for a card per title, lets the fill function add its
 * samples and places the two cards side by side as a pair. A new card needs only a title and a
 * fill function in the table, and every row holds exactly two cards.
 */
#include "ui/screens/buttons/buttons_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/samples/button_showcases.h"
#include "ui/widgets/samples/connected_button_showcases.h"
#include "ui/widgets/samples/fab_showcase.h"
#include "ui/widgets/samples/icon_button_showcases.h"
#include "ui/widgets/surfaces/chip_showcase.h"

namespace {

using Fill = void (*)(ShowcaseCard *card);

// Fill function for a card with one sample: a new Sample made without a parent, which addWidget
// places into the card.
template<class Sample> void fillWith(ShowcaseCard *card)
{
    card->addWidget(new Sample);
}

// The Icon Button card holds two showcases, one over the other, 16 apart.
void fillIconButtons(ShowcaseCard *card)
{
    card->addWidget(new IconButtonShowcase);
    card->addSpacing(16);
    card->addWidget(new IconButtonVariantsShowcase);
}

// One card of the table: its title as Latin-1 text and the function that fills it.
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

// Five rows of two cards, in page order; the first card of each row becomes the start of its pair.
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
    : ShowcaseScreen(ButtonsRoute().pageName, QStringLiteral("Buttons"), parent)
{
    ShowcaseInsideWidget *page = inside();
    // Makes the titled card on the page, fills it and returns it so the two cards of a row can be
    // paired.
    auto build = [page](const CardSetup &setup) {
        ShowcaseCard *card = page->card(QString::fromLatin1(setup.title));
        setup.fill(card);
        return card;
    };
    for (const RowSetup &row : rows) {
        // Built one after the other: the order the cards are made in is the Tab order.
        ShowcaseCard *start = build(row.first);
        ShowcaseCard *end = build(row.second);
        page->addPair(start, end);
    }
}
