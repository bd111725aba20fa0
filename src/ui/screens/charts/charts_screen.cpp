/*
 * Fills the charts page with eight titled cards in four side-by-side pairs, each holding a chart
 * made by a factory from the pairs table. Every card's title key is remembered next to the card.
 * On a language change the header title and each card title are looked up again, while the charts
 * inside rebuild themselves.
 */
#include "ui/screens/charts/charts_screen.h"

#include "core/app_routes.h"
#include "core/localization.h"
#include "ui/screens/charts/chart_widgets.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/page/screen_top_header.h"

namespace {

using MakeChart = QWidget *(*)();

// Turns a chart type into a plain function pointer, so the table can hold one factory per card.
template<class Chart> QWidget *make()
{
    return new Chart;
}

struct CardSetup
{
    const char *titleKey;
    MakeChart chart;
};

struct PairSetup
{
    CardSetup first;
    CardSetup second;
};

// One entry per row: first is the start card and second the end card of that pair.
const PairSetup pairs[] = {
    {{"charts.inflationChart", make<InflationChartWidget>},
     {"charts.pcVendorShipmentsChart", make<PCVendorShipmentsChartWidget>}},
    {{"charts.investmentChart", make<InvestmentChartWidget>},
     {"charts.tourismArrivalsChart", make<TourismArrivalsChartWidget>}},
    {{"charts.inflationAnalysisChart", make<InflationAnalysisChartWidget>},
     {"charts.worldCountriesDetailsChart", make<WorldCountriesChartWidget>}},
    {{"charts.monthlyTemperatureChart", make<MonthlyTemperatureChartWidget>},
     {"charts.co2IntensityAnalysisChart", make<CO2IntensityChartWidget>}},
};

// Outer spacing of each chart card.
constexpr int kCardMargin = 8;

} // namespace

ChartsScreen::ChartsScreen(QWidget *parent)
    : ShowcaseScreen(ChartsRoute().pageName, trKey("charts.title"), parent)
{
    ShowcaseInsideWidget *page = inside();
    // Creates a card, puts a new chart in it and records the card with its title key, so
    // retranslate can find it later.
    auto build = [this, page](const CardSetup &setup) {
        ShowcaseCard *card = page->card(trKey(setup.titleKey));
        card->setMargin(QMargins(kCardMargin, kCardMargin, kCardMargin, kCardMargin));
        card->addWidget(setup.chart());
        m_titledCards.append({card, setup.titleKey});
        return card;
    };
    for (const PairSetup &pair : pairs) {
        // Built one after the other: the order the cards are made in is the Tab order.
        ShowcaseCard *start = build(pair.first);
        ShowcaseCard *end = build(pair.second);
        page->addPair(start, end);
    }
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ChartsScreen::retranslate);
}

// Only titles need work here; each chart rebuilds itself through its own localeChanged connection.
void ChartsScreen::retranslate()
{
    inside()->header()->setTitle(trKey("charts.title"));
    for (const auto &[card, key] : std::as_const(m_titledCards))
        card->setTitleText(trKey(key));
}
