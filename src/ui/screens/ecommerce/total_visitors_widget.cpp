/*
 * Assembles the Total Visitors card from top to bottom: the summary row, the period chip row, a
 * line chart of nine fixed hourly points, and a four-column table filled from the ecommerce
 * browser data. m_points is filled in the initializer list, before the constructor body calls
 * makeChart, which reads it. The chart is built once, and the chips and chart stay reachable
 * through accessors.
 */
#include "ui/screens/ecommerce/total_visitors_widget.h"

#include "core/real_format.h"
#include "ui/screens/ecommerce/ecommerce_data.h"
#include "ui/screens/ecommerce/proportional_table.h"
#include "ui/screens/ecommerce/summary_row.h"
#include "ui/style/material_colors.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/chart/themed_chart.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/page/choice_chip_row.h"

#include <QVBoxLayout>

namespace {
constexpr int kPadding = 16;
// The chart's width-to-height ratio: a chart 600 pixels wide is drawn 200 pixels high.
constexpr double kChartRatio = 3;

QColor primary(const quillary::ThemeData &theme)
{
    return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
}

QList<QPair<QString, double>> visitorPoints()
{
    return {{"12am", 500}, {"3am", 350}, {"6am", 300}, {"9am", 550},  {"12pm", 650},
            {"3pm", 750},  {"6pm", 700}, {"9pm", 850}, {"11pm", 1000}};
}
} // namespace

ThemedChart *TotalVisitorsWidget::makeChart() const
{
    // Hours along the bottom without grid lines; visitors from 200 to 1000 in steps of 200
    // with grid lines but no axis line; one blue curve without markers.
    auto *chart = new ThemedChart;
    CatalogueName::setName(chart, QStringLiteral("a11y.charts.totalVisitors"));
    chart->setLegend(ThemedChart::Legend::hidden);
    chart->setPlotBorder(false);
    chart->setAspectRatio(kChartRatio);
    QStringList hours;
    QList<double> visitors;
    // Splits each (hour, visitors) pair into two parallel lists, so each category label and its
    // value share an index.
    for (const auto &[hour, count] : m_points) {
        hours << hour;
        visitors << count;
    }
    chart->setCategoryAxis(hours, {.grid = false});
    chart->setValueAxis({.min = 200, .max = 1000, .interval = 200, .line = false});
    chart->addLine(QString(), visitors,
                   {.spline = true,
                    .width = 2,
                    .color = ThemedChart::fixedColor(QColor::fromRgba(MaterialColors::blue))});
    return chart;
}

const QStringList &TotalVisitorsWidget::periodLabels()
{
    static const QStringList labels {"1D", "5D", "1M", "6M", "YTD", "1Y", "5Y", "MAX"};
    return labels;
}

TotalVisitorsWidget::TotalVisitorsWidget(QWidget *parent)
    : DashboardCard(QStringLiteral("Total Visitors"), kPadding, parent)
    , m_periods(new ChoiceChipRow(periodLabels(), 5))
    , m_points(visitorPoints())
{
    // The primary colour function serves both the pill and the comparison line, so both are
    // resolved from the theme.
    SummaryRow::add(body(), QStringLiteral("183,210"), QStringLiteral("arrow_upward"),
                    QStringLiteral("10.49k"), primary,
                    QStringLiteral("-12.23% compare to last week"), primary);
    body()->addWidget(m_periods);
    m_chart = makeChart();
    body()->addWidget(m_chart);

    QList<QStringList> rows;
    // Each browser entry becomes one row: the user count as a plain integer, and both percentages
    // formatted by formatReal with a percent sign appended.
    for (const BrowserStaticsData &b : EcommerceData::browserStatics())
        rows << QStringList {b.browser, QString::number(b.users),
                             formatReal(b.usersPercent) + QLatin1Char('%'),
                             formatReal(b.bounceRate) + QLatin1Char('%')};
    // The four weights 3, 2, 2, 2 go one per header, in the same order as the headers.
    body()->addWidget(
        new ProportionalTable({"Browser", "Users", "% Users", "Bounce Rate"}, {3, 2, 2, 2}, rows));
}
