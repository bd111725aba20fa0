#pragma once

#include "ui/style/value_animator.h"
#include "ui/widgets/chart/bubble_scale.h"

#include <QChartView>
#include <QList>
#include <QScatterSeries>
#include <functional>
#include <optional>

#ifndef Q_MOC_RUN
#include "theme/data/theme_data.h"
#endif

class QAbstractBarSeries;
class QAbstractSeries;
class QAreaSeries;
class QBarCategoryAxis;
class QGraphicsTextItem;
class QLineSeries;
class QValueAxis;
class ChartTooltip;

// How a chart's axes and series look; filled by name: {.min = 0, .max = 100, .suffix = "%"}.
struct ChartValueAxis
{
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> interval;
    QString prefix;
    QString suffix;
    QString title;
    Qt::Orientation orientation = Qt::Vertical;
    bool line = true; // axis line and ticks
    bool grid = true;
    bool labelsGrey = false; // labels in the theme's grey instead of the label colour
};
struct ChartCategoryAxis
{
    QString title;
    Qt::Orientation orientation = Qt::Horizontal;
    bool line = true;
    bool grid = true;
};
struct ChartLineStyle
{
    bool spline = false; // a natural spline through the points
    bool step = false; // level to each next point, then up or down to it
    bool markers = false; // 8-pixel circles on the points
    bool dashed = false; // dash 5, gap 5
    qreal width = 2;
    std::function<QColor(const quillary::ThemeData &)> color;
};
struct ChartBubble
{
    double x;
    double y;
    double size;
};

// A cartesian chart that paints itself from the installed theme: title, labels, axis lines,
// grid, plot border and series colours are set from Theme::current() and set again on every
// theme change (the chart library ignores the palette). Series are added by kind; the kit fills
// in what the library lacks (natural splines, step lines, bubbles, tap tooltips that hide after
// 3 s). Series animate in over 1500 ms.
//
//   auto *chart = new ThemedChart;
//   chart->setTitle(trKey("charts.inflationConsumerPrice"));
//   chart->setCategoryAxis({"2005", "2006", "2007"});
//   chart->setValueAxis({.min = 0, .max = 100, .suffix = "%"});
//   chart->addLine(trKey("charts.germany"), {22, 25, 36}, {.markers = true});
class ThemedChart : public QChartView
{
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 1500;
    static constexpr qreal kDash = 5;

    enum class Legend { top, bottom, hidden };
    // A series colour under a theme; an empty rule takes the default palette by series order.
    using ColorRule = std::function<QColor(const quillary::ThemeData &)>;
    static ColorRule schemeColor(quillary::SchemeColor role);
    static ColorRule fixedColor(QColor color);

    using ValueAxis = ChartValueAxis;
    using CategoryAxis = ChartCategoryAxis;
    using LineStyle = ChartLineStyle;
    using Bubble = ChartBubble;

    explicit ThemedChart(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setLegend(Legend legend);
    Legend legendPlace() const { return m_legend; }
    void setAnimated(bool animated);
    // Whether the plot area is framed (0.7 wide); framed unless told otherwise.
    void setPlotBorder(bool visible);
    // Keeps the chart `ratio` times as wide as it is high (0: the height is left to the layout).
    void setAspectRatio(double ratio);

    // Axes (one of each orientation; a later call replaces the earlier axis).
    QBarCategoryAxis *setCategoryAxis(const QStringList &categories,
                                      const CategoryAxis &setup = {});
    QValueAxis *setValueAxis(const ValueAxis &setup);

    // Series over the category axis take one value per category.
    QLineSeries *addLine(const QString &name, const QList<double> &values,
                         const LineStyle &style = {});
    QLineSeries *addLine(const QString &name, const QList<QPointF> &points,
                         const LineStyle &style = {});
    QAreaSeries *addArea(const QString &name, const QList<QPointF> &points, ColorRule color = {});
    QScatterSeries *addScatter(const QString &name, const QList<double> &values,
                               QScatterSeries::MarkerShape shape, qreal size = 10,
                               ColorRule color = {});
    QScatterSeries *addBubbles(const QString &name, const QList<Bubble> &bubbles,
                               const BubbleScale &scale, ColorRule color = {});
    // Columns with one colour per category, optionally labelled with their values in white.
    QAbstractBarSeries *addColumns(const QList<double> &values, const QList<QColor> &colors,
                                   bool labels, qreal width = 0.7);
    // Grouped bars, one set per name (horizontal bars when the category axis is vertical).
    QAbstractBarSeries *addBars(const QStringList &names, const QList<QList<double>> &values,
                                qreal width = 0.7);

    // Removes every series and axis (before building the chart again).
    void clear();

    // Re-reads the installed theme (done on every theme change).
    void applyTheme();

    ChartTooltip *tooltip() const { return m_tooltip; }
    // Shows the tooltip of the data point nearest to `pos` (view coordinates) within reach;
    // false when no point is near enough.
    bool showTooltipNear(const QPoint &pos);
    // Where a data point of `series` is drawn, in view coordinates.
    QPoint viewPosition(const QPointF &value, QAbstractSeries *series) const;
    // The colour the series at `index` (in order of adding) is drawn in under `theme`.
    QColor seriesColor(int index, const quillary::ThemeData &theme) const;
    // The value labels drawn in the middle of the columns, in category order.
    QStringList columnLabels() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    struct TipPoint
    {
        QAbstractSeries *series;
        QPointF value;
        QString text;
    };
    struct ColumnLabel
    {
        QAbstractSeries *series;
        QPointF middle; // value coordinates of the column's middle
        QString text;
    };
    struct Styled
    {
        ColorRule color;
        std::function<void(const QColor &)> apply;
    };

    void attach(QAbstractSeries *series);
    // Grows every series in from the start (the first show of a chart built while hidden).
    void growIn();
    // Has the legend measure its markers again on the next event-loop pass.
    void relayoutLegend();
    void addStyled(ColorRule color, std::function<void(const QColor &)> apply);
    void addTips(QAbstractSeries *series, const QString &name, const QList<QPointF> &points);
    QString categoryAt(double x) const;
    QList<QPointF> indexed(const QList<double> &values) const;
    // A theme change: applied at once while shown, otherwise when the chart is shown or painted
    // next (a chart on a hidden page is not laid out again for every change).
    void themeChanged();
    void styleAxes(const quillary::ThemeData &theme);
    // The text item that draws the chart's title (none before a title is set).
    QGraphicsTextItem *titleItem() const;
    // Sets the height to the width divided by the aspect ratio.
    void followWidth();
    // Thins out or turns axis labels that would not fit the plot's size.
    void fitLabels(const QRectF &plot);

    Legend m_legend = Legend::bottom;
    bool m_plotBorder = true;
    double m_aspectRatio = 0;
    QBarCategoryAxis *m_categoryAxis = nullptr;
    QList<QAbstractAxis *> m_axes;
    QList<ValueAxis> m_valueSpecs;
    QList<QValueAxis *> m_valueAxes;
    QList<Styled> m_styled;
    QList<TipPoint> m_tips;
    QList<ColumnLabel> m_columnLabels;
    // Runs on the shared animation driver while the series animate in (column labels show once
    // it ends).
    ValueAnimator m_revealed;
    ChartTooltip *m_tooltip;
    QPoint m_lastPress;
    bool m_themePending = false;
    bool m_legendRelayoutPending = false;
    bool m_shown = false; // shown at least once
    bool m_growInOnShow = false;
};
