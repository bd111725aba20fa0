// The chart kit's widget: colours from the theme in effect (again after each theme change),
// series kinds, legend places, the series animation and tap tooltips that hide after 3 s.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/animation_driver.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/chart/chart_colors.h"
#include "ui/widgets/chart/chart_tooltip.h"
#include "ui/widgets/chart/themed_chart.h"

#include <QAnimationDriver>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

using quillary::SchemeColor;
using quillary::ThemeData;

namespace {

// Steps the chart library's animations (which run on Qt's own animation timer) by hand while it
// lives.
class ManualQtAnimationClock : public QAnimationDriver
{
public:
    ManualQtAnimationClock() { install(); }
    ~ManualQtAnimationClock() override { uninstall(); }
    qint64 elapsed() const override { return m_now; }
    // Runs frames of 16 ms over `ms`, with an event-loop pass before each.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 16) {
            QCoreApplication::processEvents();
            m_now += 16;
            advance();
        }
        QCoreApplication::processEvents();
    }

private:
    qint64 m_now = 0;
};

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

    // The texts the chart draws (axis labels and titles), as shown.
    static QStringList drawnTexts(ThemedChart &chart)
    {
        QStringList texts;
        for (QGraphicsItem *item : chart.scene()->items()) {
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
                text && text->isVisible())
                texts << text->toPlainText();
        }
        return texts;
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
        // What the legend draws: each marker's label.
        for (QLegendMarker *marker : chart.chart()->legend()->markers())
            EXPECT_EQ(marker->labelBrush().color(), colors.label) << marker->label().toStdString();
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

// The chart's scene is kept out of the application's palette and font changes (the chart sets
// its own colours and fonts): after each change the chart paints like one built under the new
// theme, also when the change came while the chart was hidden (it catches up when shown), and
// the legend labels of series added after changes (new markers) as well as of the first ones.
TEST_F(ThemedChartTest, PaintsAfterThemeChangesLikeAChartBuiltUnderTheNewTheme)
{
    struct Change
    {
        const char *what;
        SettingList settings;
        bool dark;
        bool hidden = false;
        bool addSeries = false; // a series (and legend marker) added after the change
    };
    const Change changes[] = {
        {"dark mode", {}, true},
        {"another scheme", {{"schemeIndex", "3"}}, true},
        {"light mode while hidden", {}, false, true},
        {"series added after a blend level change",
         {{"blendLevelLight", "30"}},
         false,
         false,
         true},
        {"dark mode while hidden", {}, true, true},
        {"another scheme with a series added", {{"schemeIndex", "5"}}, true, false, true},
        {"light mode", {}, false},
    };
    int added = 0;
    const auto addSeries = [](ThemedChart &chart, int from, int to) {
        for (int i = from; i < to; ++i)
            chart.addLine(QStringLiteral("Added %1").arg(i), {30.0 + i, 60, 40, 70.0 - i});
    };
    install(false);
    auto chart = sampleChart();
    QImage before = render(chart.get());
    for (const Change &change : changes) {
        for (const auto &[key, value] : change.settings)
            settings.set(QString::fromLatin1(key), QString::fromLatin1(value));
        if (change.hidden)
            chart->hide();
        install(change.dark);
        if (change.hidden)
            chart->show();
        if (change.addSeries) {
            addSeries(*chart, added, added + 1);
            ++added;
        }
        const QImage after = render(chart.get());
        auto fresh = sampleChart();
        addSeries(*fresh, 0, added);
        EXPECT_EQ(pixelDifference(after, render(fresh.get())), 0.0) << change.what;
        // The change shows in the chart.
        EXPECT_GT(pixelDifference(before, after), 0.0) << change.what;
        before = after;
    }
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

// Emptying a chart (and building it again, as a language change does) while its series still
// grow in: the removed series stop drawing with them (an area grows in through its boundary
// lines, whose frames must not reach the area series once it is gone), the chart is whole
// again once the new series have grown in, shown or hidden meanwhile. The removed series'
// items are deleted only on a later event-loop pass, so frames run before that.
TEST_F(ThemedChartTest, SeriesRemovedWhileGrowingInStopDrawing)
{
    struct Case
    {
        const char *what;
        bool rebuild;
        bool hidden;
    };
    const Case cases[] = {
        {"emptied", false, false},
        {"built again", true, false},
        {"built again while hidden", true, true},
    };
    const auto build = [](ThemedChart &chart) {
        chart.setCategoryAxis({"Jan", "Feb", "Mar", "Apr", "May"});
        chart.setValueAxis({.suffix = QStringLiteral("°F")});
        chart.addArea(QStringLiteral("Area"), {{0, 30}, {1, 35}, {2, 48}, {3, 60}, {4, 70}});
        chart.addLine(QStringLiteral("Line"), {20, 25, 40, 52, 61}, {.markers = true});
        chart.addLine(QStringLiteral("Curve"), {25, 28, 44, 50, 66}, {.spline = true});
    };
    install(true);
    for (const Case &c : cases) {
        ManualQtAnimationClock clock;
        ThemedChart chart;
        chart.setTitle(QStringLiteral("Temperature"));
        build(chart);
        chart.resize(700, 320);
        showOffscreen(&chart, 700);
        clock.run(200);
        ASSERT_EQ(chart.chart()->animationOptions(), QChart::SeriesAnimations) << c.what;
        if (c.hidden)
            chart.hide();
        chart.clear();
        if (c.rebuild)
            build(chart);
        clock.run(ThemedChart::kAnimationMs + 200);
        if (c.hidden)
            chart.show();
        // What the event loop does next: the removed items go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.run(100);
        // The chart still grows series in after being emptied.
        EXPECT_EQ(chart.chart()->animationOptions(), QChart::SeriesAnimations) << c.what;

        ThemedChart fresh;
        fresh.setAnimated(false);
        fresh.setTitle(QStringLiteral("Temperature"));
        if (c.rebuild)
            build(fresh);
        fresh.resize(700, 320);
        showOffscreen(&fresh, 700);
        // The plot shows the new series whole and nothing of the removed ones.
        const QRect plot = chart.chart()->plotArea().toAlignedRect();
        EXPECT_EQ(plot, fresh.chart()->plotArea().toAlignedRect()) << c.what;
        EXPECT_EQ(pixelDifference(render(&chart).copy(plot), render(&fresh).copy(plot)), 0.0)
            << c.what;
    }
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

// The value axis draws every label, in Latin digits whatever the interface locale, with the
// text around the number kept.
TEST_F(ThemedChartTest, AxisNumbersIgnoreTheInterfaceLocale)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ThemedChart chart;
    chart.setAnimated(false);
    chart.setCategoryAxis({"Jan", "Feb"});
    QValueAxis *axis
        = chart.setValueAxis({.min = 0, .max = 3, .interval = 0.5, .suffix = QStringLiteral("%")});
    chart.addLine(QStringLiteral("Line"), {1, 2});
    chart.resize(480, 320);
    showOffscreen(&chart, 480);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(chart.chart()->locale(), QLocale::c());
    EXPECT_DOUBLE_EQ(axis->max(), 3);
    EXPECT_DOUBLE_EQ(axis->tickInterval(), 0.5);
    const QStringList shown = drawnTexts(chart);
    for (const char *label : {"0%", "0.5%", "1%", "1.5%", "2%", "2.5%", "3%", "Jan", "Feb"})
        EXPECT_TRUE(shown.contains(QLatin1String(label))) << label << shown.join(' ').toStdString();

    // A unit that is not ASCII stays as it is.
    chart.setValueAxis({.min = 30, .max = 80, .interval = 10, .suffix = QStringLiteral("°F")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawnTexts(chart).contains(QStringLiteral("80°F")));
}

// A chart kept at a width-to-height ratio follows its width as it grows and shrinks, and the
// drawn chart always fills the view (not a strip of the old height in the middle).
TEST_F(ThemedChartTest, AspectRatioChartFollowsItsWidthAndFillsItsView)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *chart = new ThemedChart;
    chart->setAnimated(false);
    chart->setAspectRatio(4);
    chart->setLegend(ThemedChart::Legend::hidden);
    chart->setCategoryAxis({"Jan", "Feb", "Mar"});
    chart->setValueAxis({.min = 0, .max = 6000, .interval = 1000});
    chart->addLine(QString(), {3500, 1000, 4000}, {.spline = true, .width = 3});
    layout->addWidget(chart);
    layout->addStretch(1);
    host.resize(600, 900);
    showOffscreen(&host, 600);
    for (int width : {600, 1000, 400, 1000}) {
        host.resize(width, 900);
        settle(50);
        EXPECT_EQ(chart->width(), width);
        EXPECT_EQ(chart->height(), width / 4) << width;
        EXPECT_EQ(chart->chart()->size().toSize(), chart->size()) << width;
        // The plot is not squeezed into a strip.
        EXPECT_GT(chart->chart()->plotArea().height(), chart->height() / 3) << width;
    }
}

// Labels that would be cut down to dots are not: a crowded category axis leaves its labels out,
// a crowded value axis labels fewer steps (every second, fourth, ... one), or none.
TEST_F(ThemedChartTest, CrowdedAxisLabelsAreNeverCutToDots)
{
    ThemedChart chart;
    chart.setAnimated(false);
    QBarCategoryAxis *years
        = chart.setCategoryAxis({"2005", "2006", "2007", "2008", "2009", "2010", "2011"});
    QValueAxis *values = chart.setValueAxis(
        {.min = 0, .max = 6000, .interval = 1000, .suffix = QStringLiteral("%")});
    chart.addLine(QString(), {1000, 2000, 3000, 4000, 5000, 6000, 500});
    struct Case
    {
        QSize size;
        bool categoryLabels;
    };
    for (const Case &c : {Case {{900, 400}, true}, Case {{250, 330}, false},
                          Case {{250, 100}, false}, Case {{900, 160}, true}}) {
        chart.resize(c.size);
        showOffscreen(&chart, c.size.width());
        chart.resize(c.size);
        settle(50);
        const std::string at
            = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
        EXPECT_EQ(years->labelsVisible(), c.categoryLabels) << at;
        // A step of the given interval doubled some times.
        const double steps = values->tickInterval() / 1000;
        EXPECT_DOUBLE_EQ(steps, std::exp2(std::round(std::log2(steps)))) << at;
        if (c.size == QSize(900, 400))
            EXPECT_DOUBLE_EQ(values->tickInterval(), 1000);
        for (const QString &text : drawnTexts(chart))
            EXPECT_FALSE(text.endsWith(QStringLiteral("..."))) << at << " " << text.toStdString();
    }
}

namespace {

// The texts the legend draws, one per shown marker.
QStringList legendTexts(ThemedChart &chart)
{
    QStringList texts;
    QList<QGraphicsItem *> items = chart.chart()->legend()->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeFirst();
        if (!item->isVisible())
            continue;
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        items << item->childItems();
    }
    return texts;
}

} // namespace

// A chart built again (as a language change does) shows each legend label whole, in the new
// names, as a chart built once with them does.
TEST_F(ThemedChartTest, LegendLabelsAreWholeAfterTheChartIsBuiltAgain)
{
    struct Case
    {
        const char *what;
        QStringList names; // the names the chart is built again with
        bool animated;
        bool hidden; // built again while hidden, shown afterwards
    };
    const QStringList first = {"Area", "Line", "Curve"};
    const Case cases[] = {
        {"same names", first, false, false},
        {"same names, animated", first, true, false},
        {"other names", {"Zona", "Línea", "Curva"}, true, false},
        {"longer names while hidden", {"Area of interest", "Line", "Curve"}, true, true},
    };
    const auto build = [](ThemedChart &chart, const QStringList &names) {
        chart.setLegend(ThemedChart::Legend::top);
        chart.setCategoryAxis({"Jan", "Feb", "Mar", "Apr", "May"});
        chart.setValueAxis({.suffix = QStringLiteral("°F")});
        chart.addArea(names[0], {{0, 30}, {1, 35}, {2, 48}, {3, 60}, {4, 70}});
        chart.addLine(names[1], {20, 25, 40, 52, 61}, {.markers = true});
        chart.addLine(names[2], {25, 28, 44, 50, 66}, {.spline = true});
    };
    install(false);
    for (const Case &c : cases) {
        ManualQtAnimationClock clock;
        ThemedChart chart;
        chart.setAnimated(c.animated);
        build(chart, first);
        chart.resize(700, 320);
        showOffscreen(&chart, 700);
        clock.run(ThemedChart::kAnimationMs + 100);
        ASSERT_EQ(legendTexts(chart), first) << c.what;
        if (c.hidden)
            chart.hide();
        chart.clear();
        build(chart, c.names);
        if (c.hidden)
            chart.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.run(ThemedChart::kAnimationMs + 100);
        EXPECT_EQ(legendTexts(chart), c.names) << c.what;
    }
}

// A chart grows its series in when it is first shown, whenever it was built: one built on a
// page kept hidden (and maybe built again there) is still growing in right after it is shown,
// as one shown first and built afterwards is right after its series are added; both end up
// whole, like a chart that does not animate.
TEST_F(ThemedChartTest, SeriesGrowInWhenTheChartIsFirstShown)
{
    struct Case
    {
        const char *what;
        bool shownFirst; // shown empty, series added afterwards
        int hiddenMs; // time spent built and hidden before the first show
        bool builtAgain; // emptied and built again while hidden
    };
    const Case cases[] = {
        {"built while shown", true, 0, false},
        {"shown once built", false, 0, false},
        {"shown 3 s after being built", false, 3000, false},
        {"built again while hidden, shown later", false, 3000, true},
    };
    const auto build = [](ThemedChart &chart) {
        chart.setCategoryAxis({"Jan", "Feb", "Mar", "Apr"});
        chart.setValueAxis({.min = 0, .max = 80, .interval = 20});
        chart.addColumns({40, 60, 30, 50}, {Qt::red, Qt::green, Qt::blue, Qt::gray}, true);
        chart.addArea(QStringLiteral("Area"), {{0, 10}, {1, 20}, {2, 15}, {3, 25}});
        chart.addLine(QStringLiteral("Curve"), {20, 45, 35, 70}, {.spline = true, .markers = true});
    };
    install(false);
    ThemedChart fresh;
    fresh.setAnimated(false);
    build(fresh);
    fresh.resize(600, 320);
    showOffscreen(&fresh, 600);
    const QImage whole = render(&fresh).copy(fresh.chart()->plotArea().toAlignedRect());
    for (const Case &c : cases) {
        ManualQtAnimationClock clock;
        AnimationDriver::instance().setManualClock(true);
        ThemedChart chart;
        chart.resize(600, 320);
        if (c.shownFirst) {
            showOffscreen(&chart, 600);
            build(chart);
        } else {
            build(chart);
            clock.run(c.hiddenMs);
            if (c.builtAgain) {
                chart.clear();
                build(chart);
                clock.run(c.hiddenMs);
            }
            AnimationDriver::instance().advance(c.hiddenMs);
            showOffscreen(&chart, 600);
        }
        clock.run(300);
        AnimationDriver::instance().advance(300);
        // Still growing: the series are not drawn whole and the column labels wait.
        const QRect plot = fresh.chart()->plotArea().toAlignedRect();
        ASSERT_EQ(chart.chart()->plotArea().toAlignedRect(), plot) << c.what;
        EXPECT_GT(pixelDifference(render(&chart).copy(plot), whole), 0.0) << c.what;
        clock.run(ThemedChart::kAnimationMs);
        AnimationDriver::instance().advance(ThemedChart::kAnimationMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.run(50);
        EXPECT_EQ(pixelDifference(render(&chart).copy(plot), whole), 0.0) << c.what;
        EXPECT_EQ(legendTexts(chart), legendTexts(fresh)) << c.what;
        AnimationDriver::instance().setManualClock(false);
    }
}
