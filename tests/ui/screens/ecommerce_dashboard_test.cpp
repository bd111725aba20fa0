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
#include "ui/style/theme.h"
#include "ui/widgets/map/world_map_widget.h"
#include "ui/widgets/page/choice_chip_row.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/responsive_two_widgets.h"
#include "ui/widgets/surfaces/material_chip.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

namespace {
class EcommerceDashboard : public ScreenTest
{
protected:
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

TEST_F(EcommerceDashboard, DISABLED_TablesShowPricesAndSharesWithOneDecimal)
{
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    const QStringList texts = labelTexts(screen);
    for (const char *text : {"$1399.0", "$589.0", "stock: 382", "2.0%", "36.1%", "71.31%",
                             "228 (11.62%)", "293 (8.64%)", "37.2%", "5.2%"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    auto *browsers = screen->findChild<TotalVisitorsWidget *>()->findChild<ProportionalTable *>();
    ASSERT_TRUE(browsers);
    EXPECT_EQ(browsers->cellText(0, 2), QStringLiteral("% Users"));
    EXPECT_EQ(browsers->cellText(5, 0), QStringLiteral("Opera"));
    EXPECT_EQ(browsers->cellText(5, 2), QStringLiteral("2.0%"));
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
        QCoreApplication::processEvents();
        EXPECT_EQ(pair->isRow(), c.row) << c.width;
        EXPECT_EQ(visitors->parentWidget(), pair->content()) << c.width;
        if (c.row)
            EXPECT_EQ(visitors->y(), region->y()) << c.width;
        else
            EXPECT_LT(visitors->geometry().bottom(), region->y()) << c.width;
        EXPECT_EQ(visitors->periodChips()->selectedIndex(), 4) << c.width;
    }
}

TEST_F(EcommerceDashboard, DISABLED_StatisticsBandHasFourInARowFrom1100)
{
    auto *screen = open<EcommerceDashboardScreen>({1440, 900});
    ResponsiveTwoWidgets *band = screen->bands().first();
    const struct
    {
        int width;
        bool outerRow;
        bool innerRow;
    } cases[] = {{1100, true, true}, {1099, true, false}, {550, true, false}, {549, false, false}};
    for (const auto &c : cases) {
        band->resize(c.width, band->height());
        QCoreApplication::processEvents();
        EXPECT_EQ(band->isRow(), c.outerRow) << c.width;
        const auto inner
            = band->content()->findChildren<ResponsiveTwoWidgets *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(inner.size(), 2);
        for (ResponsiveTwoWidgets *half : inner)
            EXPECT_EQ(half->isRow(), c.innerRow) << c.width;
    }
}

TEST_F(EcommerceDashboard, RetappingTheSelectedChipSelectsTheFirst)
{
    TotalVisitorsWidget visitors;
    ChoiceChipRow *chips = visitors.periodChips();
    const auto points = visitors.chartPoints();
    ASSERT_EQ(TotalVisitorsWidget::periodLabels().indexOf("YTD"), 4);
    const struct
    {
        int tap;
        int selected;
    } steps[] = {{4, 4}, {4, 0}, {0, 0}, {4, 4}, {7, 7}, {7, 0}};
    for (const auto &step : steps) {
        chips->chips()[step.tap]->click();
        EXPECT_EQ(chips->selectedIndex(), step.selected) << step.tap;
        for (int i = 0; i < chips->chips().size(); ++i)
            EXPECT_EQ(chips->chips()[i]->isChecked(), i == step.selected) << i;
    }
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
    QColor seen[2];
    for (bool dark : {false, true}) {
        install(dark);
        const quillary::ThemeData &theme = Theme::current();
        const QColor tertiary = theme.colorScheme.tertiary().toQColor();
        QColor other = theme.colorScheme.onSurface().toQColor();
        other.setAlphaF(0.6);
        EXPECT_EQ(map->fillOf(QStringLiteral("cn"), theme), tertiary);
        EXPECT_EQ(map->fillOf(QStringLiteral("us"), theme), tertiary);
        EXPECT_EQ(map->fillOf(QStringLiteral("fr"), theme), other);
        seen[dark] = render(map).pixelColor(china);
        EXPECT_EQ(seen[dark].rgb(), tertiary.rgb()) << dark;
    }
    EXPECT_NE(seen[0], seen[1]);
}

TEST(ActivityLog, EveryEntryButTheLastHasAConnector)
{
    const auto &entries = ActivityLogWidget::entries();
    ASSERT_EQ(entries.last().message, QStringLiteral("System error reported"));
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(ActivityLogWidget::hasConnector(i), i != entries.size() - 1) << i;
}
