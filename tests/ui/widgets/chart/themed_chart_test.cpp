// The chart kit's widget: colours from the theme in effect (again after each theme change),
// series kinds, legend places, the series animation and tap tooltips that hide after 3 s.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/animation_driver.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/chart/chart_colors.h"
#include "ui/widgets/chart/chart_tooltip.h"
#include "ui/widgets/chart/themed_chart.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

using quillary::SchemeColor;
using quillary::ThemeData;

namespace {

class ThemedChartTest : public MaterialStyleTest
{
protected:
    // A chart with a palette line, a primary-coloured spline and a scatter series, shown.
    std::unique_ptr<ThemedChart> sampleChart()
    {
        auto chart = std::make_unique<ThemedChart>();
        chart->setAnimated(false);
        chart->setTitle(QStringLiteral("Sample"));
        chart->setCategoryAxis({"2005", "2006", "2007", "2008"});
        chart->setValueAxis({.min = 0, .max = 100, .interval = 20, .suffix = QStringLiteral("%")});
        chart->addLine(QStringLiteral("Plain"), {22, 25, 36, 38}, {.markers = true});
        chart->addLine(
            QStringLiteral("Curve"), {28, 44, 48, 50},
            {.spline = true, .width = 3, .color = ThemedChart::schemeColor(SchemeColor::primary)});
        chart->addScatter(QStringLiteral("Dots"), {10, 20, 30, 40},
                          QScatterSeries::MarkerShapePentagon);
        chart->resize(480, 320);
        showOffscreen(chart.get(), 480);
        return chart;
    }

    static QLineSeries *line(ThemedChart &chart, int index)
    {
        return qobject_cast<QLineSeries *>(chart.chart()->series().at(index));
    }

    // Every colour the chart paints with, checked against what the theme says.
    static void expectColorsOf(ThemedChart &chart, const ThemeData &theme)
    {
        const ChartColors colors = ChartColors::of(theme);
        EXPECT_EQ(chart.chart()->titleBrush().color(), colors.title);
        EXPECT_EQ(chart.chart()->legend()->labelColor(), colors.label);
        EXPECT_EQ(chart.chart()->plotAreaBackgroundPen().color(), colors.plotBorder);
        for (QAbstractAxis *axis : chart.chart()->axes()) {
            EXPECT_EQ(axis->labelsColor(), colors.label);
            EXPECT_EQ(axis->linePen().color(), colors.axisLine);
            EXPECT_EQ(axis->gridLinePen().color(), colors.grid);
        }
        EXPECT_EQ(line(chart, 0)->pen().color(), ChartColors::series(theme, 0));
        EXPECT_EQ(line(chart, 1)->pen().color(), PaintUtil::scheme(theme, SchemeColor::primary));
        EXPECT_EQ(chart.seriesColor(1, theme), PaintUtil::scheme(theme, SchemeColor::primary));
    }
};

} // namespace

TEST_F(ThemedChartTest, ColoursFollowEveryThemeChange)
{
    install(false);
    auto chart = sampleChart();
    expectColorsOf(*chart, settings.light());

    install(true);
    expectColorsOf(*chart, settings.dark());

    // Another scheme: the themed colours move with it, the palette's scheme slots too.
    const QColor darkPrimary = PaintUtil::scheme(settings.dark(), SchemeColor::primary);
    settings.set("schemeIndex", "1");
    install(true);
    ASSERT_NE(PaintUtil::scheme(settings.dark(), SchemeColor::primary), darkPrimary);
    expectColorsOf(*chart, settings.dark());
}

TEST_F(ThemedChartTest, SeriesKindsAreDrawnAsAsked)
{
    install(false);
    auto chart = sampleChart();
    // Markers on the plain line; the spline is sampled between its four points.
    EXPECT_TRUE(line(*chart, 0)->pointsVisible());
    EXPECT_EQ(line(*chart, 0)->count(), 4);
    EXPECT_EQ(line(*chart, 1)->count(), 3 * 16 + 1);
    EXPECT_EQ(line(*chart, 1)->at(16), QPointF(1, 44));
    EXPECT_EQ(line(*chart, 1)->pen().widthF(), 3);
    auto *dots = qobject_cast<QScatterSeries *>(chart->chart()->series().at(2));
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->markerShape(), QScatterSeries::MarkerShapePentagon);

    // Dashed: 5 on, 5 off at any width (the pattern counts in pen widths).
    for (qreal width : {2.0, 3.0}) {
        QLineSeries *dashed = chart->addLine(QStringLiteral("Dashed"), {1, 2, 3, 4},
                                             {.step = true, .dashed = true, .width = width});
        EXPECT_EQ(dashed->pen().style(), Qt::CustomDashLine);
        EXPECT_EQ(dashed->pen().dashPattern(), (QList<qreal> {5 / width, 5 / width}));
        EXPECT_EQ(dashed->count(), 7);
    }

    // One colour per column, white value labels.
    chart->clear();
    chart->setCategoryAxis({"A", "B", "C"});
    chart->setValueAxis({});
    const QList<QColor> colors = {QColor(0xFF00B6D7), QColor(0xFF5C46C9), QColor(0xFF33667A)};
    auto *columns
        = qobject_cast<QStackedBarSeries *>(chart->addColumns({12.54, 13.46, 9.18}, colors, true));
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->count(), 3);
    EXPECT_EQ(chart->columnLabels(), (QStringList {"12.54", "13.46", "9.18"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(columns->barSets().at(i)->color(), colors[i]);
        EXPECT_EQ(columns->barSets().at(i)->sum(), QList<double>({12.54, 13.46, 9.18})[i]);
    }
}

TEST_F(ThemedChartTest, LegendPlacesAndAnimation)
{
    ThemedChart chart;
    EXPECT_EQ(chart.chart()->animationOptions(), QChart::SeriesAnimations);
    EXPECT_EQ(chart.chart()->animationDuration(), 1500);
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignBottom);
    chart.setLegend(ThemedChart::Legend::top);
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignTop);
    chart.setLegend(ThemedChart::Legend::hidden);
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
}

TEST_F(ThemedChartTest, TapShowsThePointsTooltipWhichHidesAfterThreeSeconds)
{
    install(false);
    auto chart = sampleChart();
    AnimationDriver::instance().setManualClock(true);
    QLineSeries *plain = line(*chart, 0);
    const QPoint at = chart->viewPosition(QPointF(2, 36), plain);

    // Far from every point: nothing.
    EXPECT_FALSE(chart->showTooltipNear(QPoint(2, 2)));
    EXPECT_FALSE(chart->tooltip()->isVisible());

    click(chart->viewport(), at + QPoint(3, -2));
    ASSERT_TRUE(chart->tooltip()->isVisible());
    EXPECT_EQ(chart->tooltip()->text(), QStringLiteral("Plain\n2007 : 36"));
    AnimationDriver::instance().advance(2990);
    EXPECT_TRUE(chart->tooltip()->isVisible());
    AnimationDriver::instance().advance(20);
    EXPECT_FALSE(chart->tooltip()->isVisible());

    // A second tap restarts the countdown.
    chart->showTooltipNear(at);
    AnimationDriver::instance().advance(2000);
    chart->showTooltipNear(chart->viewPosition(QPointF(0, 22), plain));
    AnimationDriver::instance().advance(2000);
    EXPECT_TRUE(chart->tooltip()->isVisible());
    EXPECT_EQ(chart->tooltip()->text(), QStringLiteral("Plain\n2005 : 22"));
    AnimationDriver::instance().advance(1100);
    EXPECT_FALSE(chart->tooltip()->isVisible());
    AnimationDriver::instance().setManualClock(false);
}

TEST_F(ThemedChartTest, AxisNumbersIgnoreTheInterfaceLocale)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ThemedChart chart;
    QValueAxis *axis
        = chart.setValueAxis({.min = 0, .max = 3, .interval = 0.5, .suffix = QStringLiteral("%")});
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(chart.chart()->locale(), QLocale::c());
    EXPECT_EQ(axis->labelFormat(), QStringLiteral("%g%"));
    EXPECT_DOUBLE_EQ(axis->max(), 3);
    EXPECT_DOUBLE_EQ(axis->tickInterval(), 0.5);
}
