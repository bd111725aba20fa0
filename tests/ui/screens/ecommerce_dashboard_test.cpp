// The eCommerce dashboard: bands that switch at 550 keeping their cards, the chip rule, real
// numbers with one decimal whatever the locale, the map's colouring under each theme, and the
// activity timeline's connectors.

#include "core/real_format.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/ecommerce/activity_log_widget.h"
#include "ui/screens/ecommerce/ecommerce_dashboard_screen.h"
#include "ui/screens/ecommerce/proportional_table.h"
#include "ui/screens/ecommerce/total_visitors_widget.h"
#include "ui/screens/ecommerce/visitor_by_region_widget.h"
#include "ui/style/material_colors.h"
#include "ui/style/theme.h"
#include "ui/widgets/chart/themed_chart.h"
#include "ui/widgets/map/world_map_widget.h"
#include "ui/widgets/page/choice_chip_row.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/responsive_two_widgets.h"
#include "ui/widgets/surfaces/material_chip.h"

#include <QBarCategoryAxis>
#include <QCoreApplication>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

namespace {
// Fixture for the dashboard screen tests; it adds only a helper that gathers label texts.
class EcommerceDashboard : public ScreenTest
{
protected:
    // Collects the text of every QLabel under root, at any depth, because findChildren searches
    // recursively by default. The callers only ask whether a text is present, so the order does
    // not matter.
    static QStringList labelTexts(QWidget *root)
    {
        QStringList texts;
        for (QLabel *label : root->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }
};
} // namespace

TEST(RealFormat, KeepsOneDecimalWhateverTheLocale)
{
    const QLocale saved;
    for (const char *locale : {"en_US", "de_DE", "ar_EG", "hi_IN"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        const std::pair<double, const char *> cases[]
            = {{1399, "1399.0"}, {589, "589.0"}, {2, "2.0"},     {36.1, "36.1"},
               {71.31, "71.31"}, {0, "0.0"},     {-5.5, "-5.5"}, {1650, "1650.0"}};
        for (const auto &[value, text] : cases)
            EXPECT_EQ(formatReal(value), QLatin1String(text)) << locale << " " << value;
    }
    QLocale::setDefault(saved);
}

// Checks the formatted prices, stock counts and shares as exact label texts anywhere on the
// screen, then checks the browser table cell by cell.
TEST_F(EcommerceDashboard, TablesShowPricesAndSharesWithOneDecimal)
{
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    const QStringList texts = labelTexts(screen);
    for (const char *text : {"$1399.0", "$589.0", "stock: 382", "2.0%", "36.1%", "71.31%",
                             "228 (11.62%)", "293 (8.64%)", "37.2%", "102 (5.2%)"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    // The browser table is the ProportionalTable inside the visitors card. Row 0 holds the column
    // titles, so row 5 is the fifth browser, Opera.
    auto *browsers = screen->findChild<TotalVisitorsWidget *>()->findChild<ProportionalTable *>();
    ASSERT_TRUE(browsers);
    EXPECT_EQ(browsers->cellText(0, 2), QStringLiteral("% Users"));
    EXPECT_EQ(browsers->cellText(5, 0), QStringLiteral("Opera"));
    EXPECT_EQ(browsers->cellText(5, 2), QStringLiteral("2.0%"));
    // The first label in the page's top header carries the page title.
    EXPECT_EQ(screen->inside()->header()->findChild<QLabel *>()->text(),
              QStringLiteral("eCommerce"));
}

// A pair sits side by side from 550 on and stacks at 549, and its cards (with their state)
// move between the arrangements rather than being made anew.
TEST_F(EcommerceDashboard, PairsSwitchAt550KeepingTheirCards)
{
    auto *visitors = new TotalVisitorsWidget;
    auto *region = new VisitorByRegionWidget;
    std::unique_ptr<ResponsiveTwoWidgets> pair(ResponsiveTwoWidgets::pair(visitors, region, 16));
    // Lets show() run the layout without a visible window.
    pair->setAttribute(Qt::WA_DontShowOnScreen);
    pair->show();
    visitors->periodChips()->tap(4);
    const struct
    {
        int width;
        bool row;
    } cases[] = {{550, true}, {549, false}, {1100, true}, {300, false}};
    for (const auto &c : cases) {
        pair->resize(c.width, 1600);
        // Lets the relayout caused by the resize run before the positions are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(pair->isRow(), c.row) << c.width;
        EXPECT_EQ(visitors->parentWidget(), pair->content()) << c.width;
        // In a row the two cards share a top edge. Stacked, the visitors card ends above the
        // region card's top, so the visitors card comes first.
        if (c.row)
            EXPECT_EQ(visitors->y(), region->y()) << c.width;
        else
            EXPECT_LT(visitors->geometry().bottom(), region->y()) << c.width;
        EXPECT_EQ(visitors->periodChips()->selectedIndex(), 4) << c.width;
    }
}

// The outer pair is a row from 550, and each of its two inner pairs is a row only from 1100, so
// four cards stand in one row only from 1100 up.
TEST_F(EcommerceDashboard, StatisticsBandHasFourInARowFrom1100)
{
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    // The first band is the statistics band.
    ResponsiveTwoWidgets *band = screen->bands().first();
    const struct
    {
        int width;
        bool outerRow;
        bool innerRow;
    } cases[] = {{1100, true, true}, {1099, true, false}, {550, true, false}, {549, false, false}};
    for (const auto &c : cases) {
        // The band takes the page's width: the window is sized until the band is as wide as
        // the case asks (the page padding and the scroll bar change with the window).
        for (int step = 0; step < 4 && band->width() != c.width; ++step) {
            // Moves the window by the band's remaining shortfall. For example, with a window of
            // 1440 and a band of 1392, a target of 1100 resizes the window to 1148; a later step
            // corrects any change in padding or scroll bar.
            resizeWindow({window()->width() + c.width - band->width(), 900});
            settle(50);
        }
        // Stops the test if four steps did not bring the band to the requested width.
        ASSERT_EQ(band->width(), c.width);
        EXPECT_EQ(band->isRow(), c.outerRow) << c.width;
        const auto inner
            = band->content()->findChildren<ResponsiveTwoWidgets *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(inner.size(), 2);
        for (ResponsiveTwoWidgets *half : inner)
            EXPECT_EQ(half->isRow(), c.innerRow) << c.width;
    }
}

// The visitors chart sits between the period chips and the browser table, three times as wide
// as high: the nine hours in order, visitors from 200 to 1000 in steps of 200 with grid lines
// but no axis line, one blue curve 2 wide through every point, whatever the theme.
TEST_F(EcommerceDashboard, VisitorsChartShowsTheDayInBlue)
{
    // Starts in the light theme; the loop at the end then installs both themes.
    install(false);
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    settle(300);
    auto *visitors = screen->findChild<TotalVisitorsWidget *>();
    ASSERT_TRUE(visitors);
    ThemedChart *chart = visitors->chart();
    ASSERT_TRUE(chart);
    // Maps a widget's origin into the visitors card's coordinates, so that widgets with different
    // parents can be compared.
    const auto top = [visitors](QWidget *w) {
        return w->mapTo(visitors, QPoint()).y();
    };
    auto *table = visitors->findChild<ProportionalTable *>();
    EXPECT_LT(top(visitors->periodChips()) + visitors->periodChips()->height(), top(chart) + 1);
    EXPECT_LT(top(chart) + chart->height(), top(table) + 1);
    EXPECT_NEAR(double(chart->width()) / chart->height(), 3.0, 0.05);

    // value(0) yields null when there is no horizontal axis, and the ASSERT then stops the test.
    auto *hours = qobject_cast<QBarCategoryAxis *>(chart->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->categories(),
              (QStringList {"12am", "3am", "6am", "9am", "12pm", "3pm", "6pm", "9pm", "11pm"}));
    EXPECT_FALSE(hours->isGridLineVisible());
    auto *values = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(values);
    EXPECT_DOUBLE_EQ(values->min(), 200);
    EXPECT_DOUBLE_EQ(values->max(), 1000);
    EXPECT_DOUBLE_EQ(values->tickInterval(), 200);
    EXPECT_FALSE(values->isLineVisible());
    EXPECT_TRUE(values->isGridLineVisible());
    EXPECT_FALSE(chart->chart()->legend()->isVisible());
    EXPECT_TRUE(chart->chart()->title().isEmpty());

    const auto series = chart->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto *curve = qobject_cast<QLineSeries *>(series[0]);
    ASSERT_TRUE(curve);
    EXPECT_FALSE(curve->pointsVisible());
    EXPECT_EQ(curve->pen().widthF(), 2);
    // Each data point must be drawn with its index as x and its visitor count as y, for example
    // ("12am", 500) drawn at (0, 500).
    const QList<QPointF> drawn = curve->points();
    const auto points = visitors->chartPoints();
    for (qsizetype i = 0; i < points.size(); ++i)
        EXPECT_TRUE(drawn.contains(QPointF(double(i), points[i].second))) << i;
    // The pen colour is read again after each theme install, and it must be the same fixed blue in
    // both themes.
    for (bool dark : {false, true}) {
        install(dark);
        EXPECT_EQ(curve->pen().color(), QColor::fromRgba(MaterialColors::blue)) << dark;
    }
}

// Tapping the selected chip again falls back to index 0. The steps trace this: tapping 4 selects
// 4, tapping 4 again gives 0, tapping 0 keeps 0, tapping 4 gives 4, tapping 7 gives 7, and tapping
// 7 again gives 0.
TEST_F(EcommerceDashboard, RetappingTheSelectedChipSelectsTheFirst)
{
    TotalVisitorsWidget visitors;
    ChoiceChipRow *chips = visitors.periodChips();
    const auto points = visitors.chartPoints();
    // Confirms that index 4 is the YTD chip, so the steps below name the chip they mean.
    ASSERT_EQ(TotalVisitorsWidget::periodLabels().indexOf("YTD"), 4);
    const struct
    {
        int tap;
        int selected;
    } steps[] = {{4, 4}, {4, 0}, {0, 0}, {4, 4}, {7, 7}, {7, 0}};
    for (const auto &step : steps) {
        chips->chips()[step.tap]->click();
        EXPECT_EQ(chips->selectedIndex(), step.selected) << step.tap;
        // Exactly one chip, the selected one, is checked after each tap.
        for (int i = 0; i < chips->chips().size(); ++i)
            EXPECT_EQ(chips->chips()[i]->isChecked(), i == step.selected) << i;
    }
    // Chip taps leave the chart's data unchanged.
    EXPECT_EQ(visitors.chartPoints(), points);
    EXPECT_EQ(points.first(), qMakePair(QStringLiteral("12am"), 500.0));
    EXPECT_EQ(points.last(), qMakePair(QStringLiteral("11pm"), 1000.0));
}

// China and the United States in the tertiary colour, the rest in onSurface at 60 %, read from the
// theme in effect at paint time.
TEST_F(EcommerceDashboard, MapColouringFollowsTheTheme)
{
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    WorldMapWidget *map = screen->findChild<VisitorByRegionWidget *>()->map();
    const QPoint china = map->countryRect(QStringLiteral("cn")).center().toPoint();
    ASSERT_EQ(map->countryAt(china), QStringLiteral("cn"));
    // Indexed by dark, so false is slot 0 and true is slot 1.
    QColor seen[2];
    for (bool dark : {false, true}) {
        install(dark);
        const quillary::ThemeData &theme = Theme::current();
        const QColor tertiary = theme.colorScheme.tertiary().toQColor();
        QColor other = theme.colorScheme.onSurface().toQColor();
        other.setAlphaF(0.6);
        // fillOf is given the theme, so the expected colours come from the theme just installed.
        EXPECT_EQ(map->fillOf(QStringLiteral("cn"), theme), tertiary);
        EXPECT_EQ(map->fillOf(QStringLiteral("us"), theme), tertiary);
        EXPECT_EQ(map->fillOf(QStringLiteral("fr"), theme), other);
        // rgb() drops the alpha channel, so only the colour channels of the painted pixel are
        // compared.
        seen[dark] = render(map).pixelColor(china);
        EXPECT_EQ(seen[dark].rgb(), tertiary.rgb()) << dark;
    }
    // The two painted colours must differ, which shows that the second render did not reuse the
    // first theme's colour.
    EXPECT_NE(seen[0], seen[1]);
}

// hasConnector is true for every index but the last one. The ASSERT pins which entry is last,
// "System error reported", so the test notices a change in the list's end.
TEST(ActivityLog, EveryEntryButTheLastHasAConnector)
{
    const auto &entries = ActivityLogWidget::entries();
    ASSERT_EQ(entries.last().message, QStringLiteral("System error reported"));
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(ActivityLogWidget::hasConnector(i), i != entries.size() - 1) << i;
}
