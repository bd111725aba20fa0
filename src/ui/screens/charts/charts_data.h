#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The demonstration data of the charts page, one small record per chart. Names that the page
// shows translated are kept as translation keys here and looked up when a chart is built.

struct InflationData
{
    QString category;
    double value;
};

struct PCVendorData
{
    QString vendor; // translation key
    double value;
    QColor color;
};

struct InvestmentData
{
    QString year;
    double value;
};

struct TourismData
{
    QString country; // translation key
    double year2015;
    double year2016;
    double year2017;
};

struct InflationAnalysisData
{
    QString year;
    double value;
};

struct CountryDetailsData
{
    double literacyRate;
    double gdpGrowthRate;
    double size;
};

struct TemperatureData
{
    QString month;
    double value;
};

struct CO2IntensityData
{
    QString year;
    double value;
};

// A named series of one chart: its name's translation key and its points.
template<class Record> struct ChartSeriesData
{
    const char *nameKey;
    QList<Record> points;
};

namespace ChartsData {

QList<ChartSeriesData<InflationData>> inflation();
QList<PCVendorData> pcVendorShipments();
QList<ChartSeriesData<InvestmentData>> investment();
QList<TourismData> tourismArrivals();
// The three tourism series' name keys (2015, 2016, 2017).
QList<const char *> tourismYears();
QList<ChartSeriesData<InflationAnalysisData>> inflationAnalysis();
QList<ChartSeriesData<CountryDetailsData>> worldCountries();
QList<ChartSeriesData<TemperatureData>> monthlyTemperature();
QList<ChartSeriesData<CO2IntensityData>> co2Intensity();

} // namespace ChartsData
