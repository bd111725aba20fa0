// The charts page: eight cards in four pairs (side by side only on desktop), each chart's data,
// axes and legend as given, and every text translated again after a language change.

#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/charts/chart_widgets.h"
#include "ui/screens/charts/charts_data.h"
#include "ui/screens/charts/charts_screen.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/row_or_column.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

class ChartsPage : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Localization::instance().setTranslations(LocaleCode {"en", {}, {}}, english());
    }

    static QVariantMap english()
    {
        QVariantMap charts;
        for (const char *key : {"title",
                                "inflationConsumerPrice",
                                "germany",
                                "england",
                                "year",
                                "avgMonthlyTemp",
                                "winter",
                                "france",
                                "spain",
                                "us",
                                "italy",
                                "mexico",
                                "uk",
                                "hp",
                                "lenovo",
                                "dell",
                                "apple",
                                "asus",
                                "inflationChart",
                                "pcVendorShipmentsChart",
                                "investmentChart",
                                "tourismArrivalsChart",
                                "inflationAnalysisChart",
                                "worldCountriesDetailsChart",
                                "monthlyTemperatureChart",
                                "co2IntensityAnalysisChart"})
            charts.insert(QString::fromLatin1(key),
                          QStringLiteral("EN ") + QString::fromLatin1(key));
        return {{QStringLiteral("charts"), charts}};
    }

    template<class Chart> static Chart *chartOf(ChartsScreen *screen)
    {
        for (TranslatedChart *chart : screen->findChildren<TranslatedChart *>()) {
            if (auto *c = dynamic_cast<Chart *>(chart))
                return c;
        }
        return nullptr;
    }

    static QBarCategoryAxis *categories(ThemedChart *chart)
    {
        for (QAbstractAxis *axis : chart->chart()->axes()) {
            if (auto *c = qobject_cast<QBarCategoryAxis *>(axis))
                return c;
        }
        return nullptr;
    }

    static QValueAxis *values(ThemedChart *chart, Qt::Orientation orientation = Qt::Vertical)
    {
        return qobject_cast<QValueAxis *>(chart->chart()->axes(orientation).value(0));
    }
};

} // namespace

// Each pass opens a fresh page at one width with a height of 900, and every card is checked
// against the title list in page order.
TEST_F(ChartsPage, EightCardsInPairsSideBySideOnlyOnDesktop)
{
    // Each card is titled with its key's text in the language in effect.
    const char *titles[] = {"EN inflationChart",          "EN pcVendorShipmentsChart",
                            "EN investmentChart",         "EN tourismArrivalsChart",
                            "EN inflationAnalysisChart",  "EN worldCountriesDetailsChart",
                            "EN monthlyTemperatureChart", "EN co2IntensityAnalysisChart"};
    // 1000 and 999 sit on either side of the desktop threshold, so exactly 1000 pixels counts as
    // desktop and one pixel less stacks every pair.
    for (int width : {1440, 1000, 999, 390}) {
        auto *screen = open<ChartsScreen>({width, 900});
        const QList<ShowcaseCard *> cards = screen->inside()->cards();
        ASSERT_EQ(cards.size(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(cards[i]->accessibleName(), QString::fromLatin1(titles[i])) << i;
        const bool desktop = width >= 1000;
        ASSERT_EQ(screen->inside()->pairs().size(), 4);
        // The pairs are cards 0-1, 2-3, 4-5 and 6-7. On desktop both top-left corners share a y
        // and the first card lies further left; otherwise the second card starts lower. Both
        // checks run at every width, so a pair in the wrong arrangement fails at least one of
        // them.
        for (int i = 0; i < 8; i += 2) {
            const QPoint first = cards[i]->mapTo(screen, QPoint());
            const QPoint second = cards[i + 1]->mapTo(screen, QPoint());
            EXPECT_EQ(first.y() == second.y() && first.x() < second.x(), desktop) << width;
            EXPECT_EQ(first.y() < second.y(), !desktop) << width;
        }
    }
}

TEST_F(ChartsPage, EachChartKeepsItsDataAxesAndLegend)
{
    // A single desktop-sized page serves every chart check below; each chart is found by its
    // class, not by the card that holds it.
    auto *screen = open<ChartsScreen>({1440, 900});

    auto *inflation = chartOf<InflationChartWidget>(screen);
    ASSERT_NE(inflation, nullptr);
    EXPECT_EQ(inflation->chart()->title(), "EN inflationConsumerPrice");
    EXPECT_EQ(categories(inflation)->categories(),
              (QStringList {"2005", "2006", "2007", "2008", "2009", "2010", "2011"}));
    // Only the top of the value axis is checked here: 100 for the inflation chart.
    EXPECT_DOUBLE_EQ(values(inflation)->max(), 100);
    const auto lines = inflation->chart()->series();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->name(), "EN germany");
    // The second line's point at index 6 has x 6, which lines up with the seventh category,
    // "2011", and carries the value 84; its point markers are drawn.
    EXPECT_EQ(static_cast<QLineSeries *>(lines[1])->at(6), QPointF(6, 84));
    EXPECT_TRUE(static_cast<QLineSeries *>(lines[1])->pointsVisible());

    auto *vendors = chartOf<PCVendorShipmentsChartWidget>(screen);
    EXPECT_EQ(categories(vendors)->categories(),
              (QStringList {"EN hp", "EN lenovo", "EN dell", "EN apple", "EN asus"}));
    // The vendor chart hides its legend, so the legend loop at the end of this test skips it.
    EXPECT_FALSE(vendors->chart()->legend()->isVisible());
    auto *columns = qobject_cast<QStackedBarSeries *>(vendors->chart()->series().value(0));
    ASSERT_NE(columns, nullptr);
    // The fourth bar set is checked for its fixed colour and for the sum of its values over all
    // five vendors, 4.56.
    EXPECT_EQ(columns->barSets().at(3)->color(), QColor::fromRgba(0xFFF2B900));
    EXPECT_DOUBLE_EQ(columns->barSets().at(3)->sum(), 4.56);

    auto *tourism = chartOf<TourismArrivalsChartWidget>(screen);
    // Horizontal bars put the countries on the vertical axis, so the category axis reports
    // Qt::Vertical.
    EXPECT_EQ(categories(tourism)->orientation(), Qt::Vertical);
    EXPECT_EQ(categories(tourism)->categories(),
              (QStringList {"EN france", "EN spain", "EN us", "EN italy", "EN mexico", "EN uk"}));
    auto *bars = qobject_cast<QHorizontalBarSeries *>(tourism->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    // The value read is the third bar set's value for the first country, "EN france": 87.
    EXPECT_EQ(bars->barSets().at(2)->at(0), 87);

    auto *analysis = chartOf<InflationAnalysisChartWidget>(screen);
    // The value axis tops out at 3, and the three scatter series must keep these marker shapes in
    // this order. Swapping either the series or the shapes fails the check.
    EXPECT_DOUBLE_EQ(values(analysis)->max(), 3);
    const QScatterSeries::MarkerShape shapes[]
        = {QScatterSeries::MarkerShapeRotatedRectangle, QScatterSeries::MarkerShapeTriangle,
           QScatterSeries::MarkerShapePentagon};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<QScatterSeries *>(analysis->chart()->series().at(i))->markerShape(),
                  shapes[i]);

    auto *countries = chartOf<WorldCountriesChartWidget>(screen);
    // The world-countries chart has a value axis across the bottom and no category axis at all.
    EXPECT_NE(values(countries, Qt::Horizontal), nullptr);
    EXPECT_EQ(categories(countries), nullptr);

    auto *temperature = chartOf<MonthlyTemperatureChartWidget>(screen);
    EXPECT_EQ(temperature->chart()->legend()->alignment(), Qt::AlignTop);
    // The months are pinned exactly as the data gives them, with "Dec" third; the data-order test
    // checks the same position in the data itself.
    EXPECT_EQ(categories(temperature)->categories(),
              (QStringList {"Jan", "Feb", "Dec", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                            "Oct", "Nov"}));
    auto *winter = qobject_cast<QAreaSeries *>(temperature->chart()->series().value(0));
    ASSERT_NE(winter, nullptr);
    // The first series is an area, and the upper line's point 2 (x 2, the "Dec" entry) holds 38.
    EXPECT_EQ(winter->upperSeries()->at(2), QPointF(2, 38));

    auto *co2 = chartOf<CO2IntensityChartWidget>(screen);
    auto *usa = static_cast<QLineSeries *>(co2->chart()->series().value(0));
    // The first CO2 line is drawn with a custom dash pattern and without point markers.
    EXPECT_EQ(usa->pen().style(), Qt::CustomDashLine);
    EXPECT_FALSE(usa->pointsVisible());
    EXPECT_EQ(usa->count(), 11); // six years as steps

    // Every chart but the vendor chart shows its legend at the bottom.
    for (TranslatedChart *chart : screen->findChildren<TranslatedChart *>()) {
        // The temperature chart is also skipped, because its legend sits at the top, as checked
        // above.
        if (chart == vendors || chart == temperature)
            continue;
        // The chart title goes into the failure message, so a failure names the chart that broke.
        EXPECT_TRUE(chart->chart()->legend()->isVisible()) << chart->chart()->title().toStdString();
        EXPECT_EQ(chart->chart()->legend()->alignment(), Qt::AlignBottom);
    }
}

TEST_F(ChartsPage, LanguageChangeTranslatesEveryText)
{
    auto *screen = open<ChartsScreen>({1440, 900});
    // The Arabic map starts from the English one, so it has exactly the same keys, each value
    // becoming "AR " followed by its key.
    QVariantMap charts = english().value("charts").toMap();
    for (auto it = charts.begin(); it != charts.end(); ++it)
        it.value() = QStringLiteral("AR ") + it.key();
    // The first card's title gets a value that breaks the pattern, so the check below shows the
    // card re-read this exact entry.
    charts.insert("inflationChart", "AR card");
    // The language changes while the screen stays open: every text checked below must update in
    // place, without reopening the page.
    Localization::instance().setTranslations(LocaleCode {"ar", {}, {}}, {{"charts", charts}});

    EXPECT_EQ(screen->inside()->cards().at(0)->accessibleName(), "AR card");
    auto *inflation = chartOf<InflationChartWidget>(screen);
    EXPECT_EQ(inflation->chart()->title(), "AR inflationConsumerPrice");
    EXPECT_EQ(inflation->chart()->series().value(1)->name(), "AR england");
    // Still two series, not four: the chart was built again, not added to.
    EXPECT_EQ(inflation->chart()->series().size(), 2);
    EXPECT_EQ(categories(chartOf<TourismArrivalsChartWidget>(screen))->at(0), "AR france");
    EXPECT_EQ(chartOf<MonthlyTemperatureChartWidget>(screen)->chart()->series().value(0)->name(),
              "AR winter");
    // Years and months stay as they are.
    EXPECT_EQ(categories(inflation)->at(0), "2005");
}

TEST_F(ChartsPage, DataListsKeepTheirOrder)
{
    // The data functions are read directly, with no widget involved, so a change of order fails
    // here, where the data is defined.
    const auto temperature = ChartsData::monthlyTemperature();
    ASSERT_EQ(temperature.size(), 4);
    // Series names are stored as full dotted keys with the "charts." prefix; they are translated
    // only when a chart is built.
    EXPECT_STREQ(temperature[0].nameKey, "charts.winter");
    EXPECT_EQ(temperature[0].points.at(2).month, "Dec");
    const auto countries = ChartsData::worldCountries();
    ASSERT_EQ(countries.size(), 4);
    // The third country series has seven points, and the sixth point's size is 25.
    EXPECT_EQ(countries[2].points.size(), 7);
    EXPECT_DOUBLE_EQ(countries[2].points.at(5).size, 25);
    const auto analysis = ChartsData::inflationAnalysis();
    EXPECT_EQ(analysis[0].points.front().year, "1950");
    EXPECT_EQ(analysis[0].points.back().year, "2000");
    // The series has 11 points, the first dated "1950" and the last "2000"; both are compared as
    // year texts.
    EXPECT_EQ(analysis[0].points.size(), 11);
}
