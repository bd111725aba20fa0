#pragma once

#include "ui/widgets/chart/themed_chart.h"

// A chart of the charts page: built from its data with translated texts, and built again after
// every language change. Each is 350 high.
class TranslatedChart : public ThemedChart
{
    Q_OBJECT

public:
    static constexpr int kHeight = 350;

protected:
    using Build = void (*)(ThemedChart *chart);
    TranslatedChart(Build build, QWidget *parent);

private:
    void rebuild();

    Build m_build;
};

#define QUILLARY_CHART_WIDGET(Name)                                                                \
    class Name : public TranslatedChart                                                            \
    {                                                                                              \
    public:                                                                                        \
        explicit Name(QWidget *parent = nullptr);                                                  \
    };

// Inflation, two lines with markers.
QUILLARY_CHART_WIDGET(InflationChartWidget)
// PC vendor shipments, one column per vendor in the vendor's colour, labelled, no legend.
QUILLARY_CHART_WIDGET(PCVendorShipmentsChartWidget)
// Total investment, three dashed lines with markers.
QUILLARY_CHART_WIDGET(InvestmentChartWidget)
// Tourism arrivals, horizontal bars for three years.
QUILLARY_CHART_WIDGET(TourismArrivalsChartWidget)
// Inflation analysis, scatter series of diamonds, triangles and pentagons.
QUILLARY_CHART_WIDGET(InflationAnalysisChartWidget)
// World countries, bubbles on two numeric axes.
QUILLARY_CHART_WIDGET(WorldCountriesChartWidget)
// Monthly temperature, four areas, legend at the top.
QUILLARY_CHART_WIDGET(MonthlyTemperatureChartWidget)
// CO2 intensity, four dashed step lines.
QUILLARY_CHART_WIDGET(CO2IntensityChartWidget)

#undef QUILLARY_CHART_WIDGET
