/*
 * Builds the eight charts of the charts page. Each build function reads one ChartsData set and
 * sets the title, axes and series of a ThemedChart with translated texts. A TranslatedChart keeps
 * a pointer to its build function and runs it once at construction. On every localeChanged signal
 * it clears the chart and runs the same function again, so the texts change language without the
 * widget being replaced. The macro at the end defines each named widget's constructor by pairing
 * it with its build function.
 */
#include "ui/screens/charts/chart_widgets.h"

#include "core/localization.h"
#include "ui/screens/charts/charts_data.h"
#include "ui/widgets/chart/category_order.h"

#include <QBarCategoryAxis>

namespace {

// Collects each record's category label in order, for a category axis; it walks the records in the
// same order as valuesOf, so label i belongs to value i.
template<class Record> QStringList labelsOf(const QList<Record> &points)
{
    QStringList out;
    for (const Record &p : points)
        out << p.category;
    return out;
}

// Collects each record's value in the records' order, matching labelsOf index for index.
template<class Record> QList<double> valuesOf(const QList<Record> &points)
{
    QList<double> out;
    for (const Record &p : points)
        out << p.value;
    return out;
}

// The year of each point, in order. It takes any container whose records have a year field, so it
// serves the investment, inflation analysis and CO2 series alike.
QStringList yearsOf(const auto &points)
{
    QStringList out;
    for (const auto &p : points)
        out << p.year;
    return out;
}

void buildInflation(ThemedChart *chart)
{
    const auto data = ChartsData::inflation();
    chart->setTitle(trKey("charts.inflationConsumerPrice"));
    // Category labels come from the first series only, so each line's value i is plotted against
    // the first series' label i.
    chart->setCategoryAxis(labelsOf(data.front().points));
    // A fixed axis from 0 to 100 in steps of 20, which holds every inflation value (the highest is
    // 84).
    chart->setValueAxis({.min = 0, .max = 100, .interval = 20, .suffix = QStringLiteral("%")});
    for (const auto &series : data)
        chart->addLine(trKey(series.nameKey), valuesOf(series.points), {.markers = true});
}

void buildPCVendors(ThemedChart *chart)
{
    const auto data = ChartsData::pcVendorShipments();
    QStringList vendors;
    QList<double> values;
    QList<QColor> colors;
    // One pass fills three parallel lists, so vendor i, its value and its colour share index i;
    // only the vendor name is translated.
    for (const PCVendorData &d : data) {
        vendors << trKey(d.vendor);
        values << d.value;
        colors << d.color;
    }
    chart->setTitle(trKey("charts.pcVendorShipments"));
    chart->setLegend(ThemedChart::Legend::hidden);
    chart->setCategoryAxis(vendors);
    chart->setValueAxis(
        {.suffix = QStringLiteral("M"), .title = trKey("charts.shipmentsInMillion")});
    chart->addColumns(values, colors, true);
}

void buildInvestment(ThemedChart *chart)
{
    const auto data = ChartsData::investment();
    chart->setTitle(trKey("charts.totalInvestment"));
    chart->setCategoryAxis(yearsOf(data.front().points));
    // 16 to 28 in steps of 2 encloses every investment value (16.5 to 27.5) without starting the
    // axis at zero.
    chart->setValueAxis({.min = 16, .max = 28, .interval = 2, .suffix = QStringLiteral("%")});
    for (const auto &series : data) {
        QList<double> values;
        for (const InvestmentData &p : series.points)
            values << p.value;
        chart->addLine(trKey(series.nameKey), values, {.markers = true, .dashed = true});
    }
}

void buildTourism(ThemedChart *chart)
{
    const auto data = ChartsData::tourismArrivals();
    QStringList countries;
    // Three lists, one per year, each with one value per country: values[y][c] is country c's
    // figure for year y. The outer order matches the three series names built below.
    QList<QList<double>> values(3);
    for (const TourismData &d : data) {
        countries << trKey(d.country);
        values[0] << d.year2015;
        values[1] << d.year2016;
        values[2] << d.year2017;
    }
    QStringList names;
    // The year names are translation keys too, so the series names follow the language like
    // everything else.
    for (const char *key : ChartsData::tourismYears())
        names << trKey(key);
    chart->setTitle(trKey("charts.tourismArrivals"));
    // Categories on the vertical axis and values on the horizontal one make the bars run sideways.
    chart->setCategoryAxis(countries, {.orientation = Qt::Vertical});
    chart->setValueAxis({.suffix = QStringLiteral("M"), .orientation = Qt::Horizontal});
    chart->addBars(names, values);
}

void buildInflationAnalysis(ThemedChart *chart)
{
    const auto data = ChartsData::inflationAnalysis();
    chart->setTitle(trKey("charts.inflationAnalysis"));
    chart->setCategoryAxis(yearsOf(data.front().points), {.title = trKey("charts.year")});
    chart->setValueAxis({.min = 0,
                         .max = 3,
                         .interval = 0.5,
                         .suffix = QStringLiteral("%"),
                         .title = trKey("charts.inflationRate")});
    // Series i takes shape i mod 3. With three series of data, each series gets its own shape; a
    // fourth series would reuse the rotated rectangle.
    const QScatterSeries::MarkerShape shapes[]
        = {QScatterSeries::MarkerShapeRotatedRectangle, QScatterSeries::MarkerShapeTriangle,
           QScatterSeries::MarkerShapePentagon};
    for (qsizetype i = 0; i < data.size(); ++i) {
        QList<double> values;
        for (const InflationAnalysisData &p : data[i].points)
            values << p.value;
        chart->addScatter(trKey(data[i].nameKey), values, shapes[i % 3]);
    }
}

void buildWorldCountries(ThemedChart *chart)
{
    const auto data = ChartsData::worldCountries();
    QList<QList<double>> sizes;
    for (const auto &series : data) {
        QList<double> s;
        for (const CountryDetailsData &p : series.points)
            s << p.size;
        sizes << s;
    }
    // The scale is computed once over the sizes of all series together and handed to every
    // addBubbles call, so all series are sized against the same range.
    const BubbleScale scale = BubbleScale::over(sizes);
    chart->setTitle(trKey("charts.worldCountriesDetails"));
    // There are two value axes and no category axis: this horizontal one carries literacy rate,
    // the next call carries GDP growth. This matches the first two fields of each Bubble.
    chart->setValueAxis({.title = trKey("charts.literacyRate"), .orientation = Qt::Horizontal});
    chart->setValueAxis({.title = trKey("charts.gdpGrowthRate")});
    for (const auto &series : data) {
        QList<ThemedChart::Bubble> bubbles;
        for (const CountryDetailsData &p : series.points)
            bubbles << ThemedChart::Bubble {p.literacyRate, p.gdpGrowthRate, p.size};
        chart->addBubbles(trKey(series.nameKey), bubbles, scale);
    }
}

void buildMonthlyTemperature(ThemedChart *chart)
{
    const auto data = ChartsData::monthlyTemperature();
    QList<QStringList> months;
    for (const auto &series : data) {
        QStringList m;
        for (const TemperatureData &p : series.points)
            m << p.month;
        months << m;
    }
    // The seasons list different months, so the axis needs the months of every series merged into
    // one list of categories.
    const QStringList categories = CategoryOrder::firstOccurrence(months);
    chart->setTitle(trKey("charts.avgMonthlyTemp"));
    chart->setLegend(ThemedChart::Legend::top);
    chart->setCategoryAxis(categories);
    chart->setValueAxis({.suffix = QStringLiteral("°F")});
    for (const auto &series : data) {
        QList<QPointF> points;
        for (const TemperatureData &p : series.points)
            points << QPointF(categories.indexOf(p.month), p.value);
        chart->addArea(trKey(series.nameKey), points);
    }
}

void buildCO2Intensity(ThemedChart *chart)
{
    const auto data = ChartsData::co2Intensity();
    chart->setTitle(trKey("charts.co2IntensityAnalysis"));
    chart->setCategoryAxis(yearsOf(data.front().points), {.title = trKey("charts.year")});
    chart->setValueAxis({.title = trKey("charts.intensity")});
    for (const auto &series : data) {
        QList<double> values;
        for (const CO2IntensityData &p : series.points)
            values << p.value;
        // Each country is a dashed step line, without the markers the other line charts use.
        chart->addLine(trKey(series.nameKey), values, {.step = true, .dashed = true});
    }
}

} // namespace

// Setting both minimum and maximum height keeps every chart at kHeight whatever room the layout
// offers. The build runs at once, so the chart is complete before it is shown, and runs again
// through rebuild on each language change.
TranslatedChart::TranslatedChart(Build build, QWidget *parent)
    : ThemedChart(parent)
    , m_build(build)
{
    setMinimumHeight(kHeight);
    setMaximumHeight(kHeight);
    m_build(this);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &TranslatedChart::rebuild);
}

// clear() comes first so each rebuild starts from an empty chart rather than adding to the
// previous series.
void TranslatedChart::rebuild()
{
    clear();
    m_build(this);
}

// Defines the constructor of each widget that the header's one-argument macro of the same name
// declares, passing its build function to TranslatedChart.
#define QUILLARY_CHART_WIDGET(Name, build)                                                         \
    Name::Name(QWidget *parent)                                                                    \
        : TranslatedChart(build, parent)                                                           \
    { }

QUILLARY_CHART_WIDGET(InflationChartWidget, buildInflation)
QUILLARY_CHART_WIDGET(PCVendorShipmentsChartWidget, buildPCVendors)
QUILLARY_CHART_WIDGET(InvestmentChartWidget, buildInvestment)
QUILLARY_CHART_WIDGET(TourismArrivalsChartWidget, buildTourism)
QUILLARY_CHART_WIDGET(InflationAnalysisChartWidget, buildInflationAnalysis)
QUILLARY_CHART_WIDGET(WorldCountriesChartWidget, buildWorldCountries)
QUILLARY_CHART_WIDGET(MonthlyTemperatureChartWidget, buildMonthlyTemperature)
QUILLARY_CHART_WIDGET(CO2IntensityChartWidget, buildCO2Intensity)
