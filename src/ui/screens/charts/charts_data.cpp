/*
 * Holds the fixed demonstration figures of the charts page and returns fresh lists on each call.
 * Most series are made by joining a list of category labels to a list of values by position, with
 * the year labels generated rather than written out. Names are left as translation keys for the
 * chart builders to look up.
 */
#include "ui/screens/charts/charts_data.h"

namespace {

// Pairs label i with value i, and the labels set the length. A value list that is too short yields
// 0 for the missing entries, since QList::value returns a default-constructed value out of range;
// extra values are dropped.
template<class Record>
QList<Record> overLabels(const QStringList &labels, const QList<double> &values)
{
    QList<Record> out;
    for (qsizetype i = 0; i < labels.size(); ++i)
        out << Record {labels[i], values.value(i)};
    return out;
}

// Year labels from `from` to `to`, both included, in steps of `step`. For example, years(1950,
// 2000, 5) gives eleven labels, 1950, 1955 and so on up to 2000, one for each of the eleven values
// of an inflation analysis series.
QStringList years(int from, int to, int step)
{
    QStringList out;
    for (int year = from; year <= to; year += step)
        out << QString::number(year);
    return out;
}

} // namespace

namespace ChartsData {

QList<ChartSeriesData<InflationData>> inflation()
{
    // 2005 to 2011 gives seven labels, one for each of the seven values per country.
    const QStringList labels = years(2005, 2011, 1);
    return {
        {"charts.germany", overLabels<InflationData>(labels, {22, 25, 36, 38, 54, 57, 70})},
        {"charts.england", overLabels<InflationData>(labels, {28, 44, 48, 50, 66, 78, 84})},
    };
}

QList<PCVendorData> pcVendorShipments()
{
    return {
        {QStringLiteral("charts.hp"), 12.54, QColor::fromRgba(0xFF00B6D7)},
        {QStringLiteral("charts.lenovo"), 13.46, QColor::fromRgba(0xFF5C46C9)},
        {QStringLiteral("charts.dell"), 9.18, QColor::fromRgba(0xFF33667A)},
        {QStringLiteral("charts.apple"), 4.56, QColor::fromRgba(0xFFF2B900)},
        {QStringLiteral("charts.asus"), 5.29, QColor::fromRgba(0xFF923179)},
    };
}

QList<ChartSeriesData<InvestmentData>> investment()
{
    // 1997 to 2004 gives eight labels for the eight values of each country.
    const QStringList labels = years(1997, 2004, 1);
    return {
        {"charts.brazil",
         overLabels<InvestmentData>(labels, {18, 18.5, 17.5, 19.5, 19, 17, 16.5, 18})},
        {"charts.sweden",
         overLabels<InvestmentData>(labels, {20.5, 21.5, 21.8, 22.5, 22.8, 21.8, 21.5, 21.5})},
        {"charts.greece",
         overLabels<InvestmentData>(labels, {22.5, 25, 24, 26, 25.5, 24.5, 27.5, 25})},
    };
}

QList<TourismData> tourismArrivals()
{
    return {
        {QStringLiteral("charts.france"), 82, 83, 87}, {QStringLiteral("charts.spain"), 75, 78, 82},
        {QStringLiteral("charts.us"), 77, 76, 75},     {QStringLiteral("charts.italy"), 50, 52, 58},
        {QStringLiteral("charts.mexico"), 32, 35, 39}, {QStringLiteral("charts.uk"), 34, 36, 38},
    };
}

QList<const char *> tourismYears()
{
    // The keys are in the order of TourismData's three year fields; the tourism chart uses that
    // order to name values[0], values[1] and values[2].
    return {"charts.year2015", "charts.year2016", "charts.year2017"};
}

QList<ChartSeriesData<InflationAnalysisData>> inflationAnalysis()
{
    const QStringList labels = years(1950, 2000, 5);
    return {
        {"charts.india",
         overLabels<InflationAnalysisData>(labels,
                                           {0.8, 1.2, 0.9, 1, 0.8, 1, 1, 1.2, 1.1, 1.2, 1.4})},
        {"charts.china",
         overLabels<InflationAnalysisData>(labels,
                                           {1.4, 1.7, 1.4, 1.6, 1.3, 1.8, 1.7, 1.9, 1.3, 1.8, 2})},
        {"charts.japan",
         overLabels<InflationAnalysisData>(labels,
                                           {2, 2.4, 2.2, 2.5, 2.2, 2.4, 2, 2.3, 2, 2.2, 2.4})},
    };
}

QList<ChartSeriesData<CountryDetailsData>> worldCountries()
{
    // Each point is literacy rate, GDP growth rate and bubble size, in that order. No labels are
    // joined to them, as the bubble chart has no category axis.
    return {
        {"charts.northAmerica", {{88, 4, 10}, {99, 2.5, 15}}},
        {"charts.europe", {{78, 4.5, 20}, {99, 3, 18}}},
        {"charts.asia",
         {{68, 4, 12},
          {74, 4.5, 18},
          {78, 2.8, 10},
          {82, 4, 15},
          {92, 6, 22},
          {92, 8, 25},
          {99, 1, 10}}},
        {"charts.africa", {{62, 1.5, 25}, {72, 2.2, 15}}},
    };
}

// Each season lists only its own months; the chart merges the four lists into one category axis.
QList<ChartSeriesData<TemperatureData>> monthlyTemperature()
{
    // Month abbreviations are shown as they are, in every language.
    return {
        {"charts.winter", {{"Jan", 35}, {"Feb", 45}, {"Dec", 38}}},
        {"charts.spring", {{"Mar", 48}, {"Apr", 54}, {"May", 62}}},
        {"charts.summer", {{"Jun", 70}, {"Jul", 75}, {"Aug", 74}}},
        {"charts.autumn", {{"Sep", 68}, {"Oct", 58}, {"Nov", 48}}},
    };
}

QList<ChartSeriesData<CO2IntensityData>> co2Intensity()
{
    // 2006 to 2011 gives six labels for the six values of each country.
    const QStringList labels = years(2006, 2011, 1);
    return {
        {"charts.usa", overLabels<CO2IntensityData>(labels, {380, 418, 405, 390, 378, 378})},
        {"charts.uk", overLabels<CO2IntensityData>(labels, {465, 450, 450, 450, 425, 425})},
        {"charts.korea", overLabels<CO2IntensityData>(labels, {518, 518, 505, 495, 485, 485})},
        {"charts.japan", overLabels<CO2IntensityData>(labels, {570, 580, 565, 545, 545, 540})},
    };
}

} // namespace ChartsData
