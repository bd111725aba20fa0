#include "ui/widgets/chart/themed_chart.h"

#include "ui/style/focus_ring.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/chart/chart_accessible.h"
#include "ui/widgets/chart/chart_colors.h"
#include "ui/widgets/chart/chart_tooltip.h"
#include "ui/widgets/chart/natural_spline.h"
#include "ui/widgets/chart/step_line.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedBarSeries>
#include <QStyleOption>
#include <QValueAxis>
#include <cmath>

using quillary::TextStyleRole;
using quillary::ThemeData;

namespace {

constexpr int kInnerMargin = 10;
constexpr qreal kPlotBorder = 0.7;
constexpr qreal kGridWidth = 0.7;
constexpr qreal kAxisWidth = 1;
constexpr qreal kMarkerSize = 8;
constexpr int kTipReach = 16;
// Room the library keeps around each axis label, above and below (or at each side).
constexpr qreal kLabelPadding = 4;

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QPen linePen(const QColor &color, qreal width, bool dashed)
{
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed) {
        // Dash and gap lengths are in units of the pen width.
        pen.setStyle(Qt::CustomDashLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({ThemedChart::kDash / width, ThemedChart::kDash / width});
    }
    return pen;
}

} // namespace

ThemedChart::ColorRule ThemedChart::schemeColor(quillary::SchemeColor role)
{
    return [role](const ThemeData &theme) {
        return PaintUtil::scheme(theme, role);
    };
}

ThemedChart::ColorRule ThemedChart::fixedColor(QColor color)
{
    return [color](const ThemeData &) {
        return color;
    };
}

ThemedChart::ThemedChart(QWidget *parent)
    : QChartView(new QChart, parent)
{
    ChartAccessible::install();
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QChart *c = chart();
    c->setBackgroundVisible(false);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setPlotAreaBackgroundVisible(true);
    c->setPlotAreaBackgroundBrush(Qt::NoBrush);
    // Numbers on the axes read the same in every interface language.
    c->setLocale(QLocale::c());
    c->setLocalizeNumbers(true);
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    setAnimated(true);
    setLegend(Legend::bottom);
    m_tooltip = new ChartTooltip(this);
    m_revealed.setOnFinished([this] { viewport()->update(); });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ThemedChart::themeChanged);
    connect(c, &QChart::plotAreaChanged, this, &ThemedChart::fitLabels);
    scene()->installEventFilter(this);
    applyTheme();
}

bool ThemedChart::eventFilter(QObject *watched, QEvent *event)
{
    // The scene hands the application's palette and font to every item it holds (sorting all of
    // them first) on each change; the chart draws only the colours and fonts applyTheme() sets.
    if (watched == scene()
        && (event->type() == QEvent::ApplicationPaletteChange
            || event->type() == QEvent::ApplicationFontChange))
        return true;
    return QChartView::eventFilter(watched, event);
}

void ThemedChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
}

void ThemedChart::setLegend(Legend legend)
{
    m_legend = legend;
    QLegend *l = chart()->legend();
    l->setVisible(legend != Legend::hidden);
    l->setAlignment(legend == Legend::top ? Qt::AlignTop : Qt::AlignBottom);
}

void ThemedChart::setAnimated(bool animated)
{
    chart()->setAnimationOptions(animated ? QChart::SeriesAnimations : QChart::NoAnimation);
    chart()->setAnimationDuration(kAnimationMs);
}

void ThemedChart::setPlotBorder(bool visible)
{
    m_plotBorder = visible;
    applyTheme();
}

void ThemedChart::setAspectRatio(double ratio)
{
    m_aspectRatio = ratio;
    if (ratio > 0 && width() > 0)
        followWidth();
}

void ThemedChart::followWidth()
{
    const int height = qRound(width() / m_aspectRatio);
    if (height == this->height() && minimumHeight() == height && maximumHeight() == height)
        return;
    // The chart view narrows its own maximum size to the one in force whenever it is resized, so
    // the limit on the side the height moves towards is set first: a taller chart gets its new
    // maximum before its minimum, a lower one its new minimum before its maximum.
    if (height > this->height()) {
        setMaximumHeight(height);
        setMinimumHeight(height);
    } else {
        setMinimumHeight(height);
        setMaximumHeight(height);
    }
}

void ThemedChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The layout gives the width; the height follows it.
    if (m_aspectRatio > 0)
        followWidth();
    // The drawn chart always fills the view.
    if (chart()->size().toSize() != size()) {
        chart()->resize(size());
        setSceneRect(chart()->geometry());
    }
}

QBarCategoryAxis *ThemedChart::setCategoryAxis(const QStringList &categories,
                                               const CategoryAxis &setup)
{
    auto *axis = new QBarCategoryAxis(this);
    axis->append(categories);
    axis->setTitleText(setup.title);
    axis->setLineVisible(setup.line);
    axis->setGridLineVisible(setup.grid);
    const Qt::Alignment side
        = setup.orientation == Qt::Horizontal ? Qt::AlignBottom : Qt::AlignLeft;
    if (m_categoryAxis) {
        chart()->removeAxis(m_categoryAxis);
        m_axes.removeOne(m_categoryAxis);
        m_categoryAxis->deleteLater();
    }
    chart()->addAxis(axis, side);
    for (QAbstractSeries *series : chart()->series())
        series->attachAxis(axis);
    m_categoryAxis = axis;
    m_axes << axis;
    styleAxes(Theme::current());
    return axis;
}

QValueAxis *ThemedChart::setValueAxis(const ValueAxis &setup)
{
    for (qsizetype i = 0; i < m_valueAxes.size(); ++i) {
        if (m_valueAxes[i]->orientation() == setup.orientation) {
            chart()->removeAxis(m_valueAxes[i]);
            m_axes.removeOne(m_valueAxes[i]);
            m_valueAxes[i]->deleteLater();
            m_valueAxes.removeAt(i);
            m_valueSpecs.removeAt(i);
            break;
        }
    }
    auto *axis = new QValueAxis(this);
    // Localised labels need the precision written out ("%.6g"): without it the library
    // draws no label at all. The text around the number is kept as it is ("%", "°F").
    axis->setLabelFormat(setup.prefix + QStringLiteral("%.6g") + setup.suffix);
    axis->setTitleText(setup.title);
    axis->setLineVisible(setup.line);
    axis->setGridLineVisible(setup.grid);
    if (setup.min && setup.max)
        axis->setRange(*setup.min, *setup.max);
    if (setup.interval) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(setup.min.value_or(0));
        axis->setTickInterval(*setup.interval);
    }
    chart()->addAxis(axis, setup.orientation == Qt::Vertical ? Qt::AlignLeft : Qt::AlignBottom);
    for (QAbstractSeries *series : chart()->series())
        series->attachAxis(axis);
    m_valueAxes << axis;
    m_valueSpecs << setup;
    m_axes << axis;
    styleAxes(Theme::current());
    return axis;
}

QList<QPointF> ThemedChart::indexed(const QList<double> &values) const
{
    QList<QPointF> points;
    for (qsizetype i = 0; i < values.size(); ++i)
        points << QPointF(double(i), values[i]);
    return points;
}

void ThemedChart::attach(QAbstractSeries *series)
{
    chart()->addSeries(series);
    relayoutLegend();
    // The library grows each new series in on its own timer; the same run on the shared
    // animation driver lets the application know the chart is still moving (and holds the
    // column labels back until the columns stand). A chart not shown yet (built ahead on a
    // hidden page) grows its series in when it is first shown.
    if (chart()->animationOptions().testFlag(QChart::SeriesAnimations)) {
        if (m_shown)
            m_revealed.run(0.0, 1.0, kAnimationMs, QEasingCurve::Linear);
        else
            m_growInOnShow = true;
    }
    for (QAbstractAxis *axis : std::as_const(m_axes))
        series->attachAxis(axis);
    // Value axes without a fixed range round theirs to readable steps.
    for (qsizetype i = 0; i < m_valueAxes.size(); ++i) {
        if (!(m_valueSpecs[i].min && m_valueSpecs[i].max))
            m_valueAxes[i]->applyNiceNumbers();
    }
}

void ThemedChart::relayoutLegend()
{
    // The legend lays a new marker out at the width its item measured before the marker had its
    // label: after the chart is emptied and built again, the first label is cut down to "A...".
    // Once the pass that adds the markers is over, the legend measures them again.
    if (m_legendRelayoutPending)
        return;
    m_legendRelayoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_legendRelayoutPending = false;
            chart()->legend()->layout()->invalidate();
        },
        Qt::QueuedConnection);
}

void ThemedChart::addStyled(ColorRule color, std::function<void(const QColor &)> apply)
{
    apply(color(Theme::current()));
    m_styled << Styled {std::move(color), std::move(apply)};
}

QColor ThemedChart::seriesColor(int index, const ThemeData &theme) const
{
    if (index < 0 || index >= m_styled.size())
        return {};
    return m_styled[index].color(theme);
}

void ThemedChart::addTips(QAbstractSeries *series, const QString &name,
                          const QList<QPointF> &points)
{
    for (const QPointF &p : points) {
        const QString where = m_categoryAxis ? categoryAt(p.x()) : number(p.x());
        const QString line = where + QStringLiteral(" : ") + number(p.y());
        m_tips << TipPoint {series, p, name.isEmpty() ? line : name + QLatin1Char('\n') + line};
    }
}

QString ThemedChart::categoryAt(double x) const
{
    const int i = qRound(x);
    return m_categoryAxis && i >= 0 && i < m_categoryAxis->count() ? m_categoryAxis->at(i)
                                                                   : number(x);
}

QLineSeries *ThemedChart::addLine(const QString &name, const QList<double> &values,
                                  const LineStyle &style)
{
    return addLine(name, indexed(values), style);
}

QLineSeries *ThemedChart::addLine(const QString &name, const QList<QPointF> &points,
                                  const LineStyle &style)
{
    const int index = int(m_styled.size());
    ColorRule color = style.color
        ? style.color
        : ColorRule([index](const ThemeData &t) { return ChartColors::series(t, index); });
    auto *series = new QLineSeries(this);
    series->setName(name);
    QList<QPointF> drawn = points;
    if (style.spline)
        drawn = NaturalSpline::sample(points);
    else if (style.step)
        drawn = StepLine::corners(points);
    series->append(drawn);
    // Markers sit on the given points only: a curve or step line gets them from a companion
    // series that stays out of the legend.
    QScatterSeries *markers = nullptr;
    if (style.markers && drawn.size() == points.size()) {
        series->setPointsVisible(true);
        series->setMarkerSize(kMarkerSize);
    } else if (style.markers) {
        markers = new QScatterSeries(this);
        markers->append(points);
        markers->setMarkerSize(kMarkerSize);
        markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    }
    attach(series);
    const qreal width = style.width;
    const bool dashed = style.dashed;
    addStyled(color, [series, width, dashed](const QColor &c) {
        series->setPen(linePen(c, width, dashed));
        series->setColor(c);
    });
    if (markers) {
        attach(markers);
        for (QLegendMarker *marker : chart()->legend()->markers(markers))
            marker->setVisible(false);
        const ColorRule rule = color;
        m_styled.last().apply = [series, markers, width, dashed](const QColor &c) {
            series->setPen(linePen(c, width, dashed));
            series->setColor(c);
            markers->setColor(c);
            markers->setBorderColor(c);
        };
        m_styled.last().apply(rule(Theme::current()));
    }
    addTips(series, name, points);
    return series;
}

QAreaSeries *ThemedChart::addArea(const QString &name, const QList<QPointF> &points,
                                  ColorRule color)
{
    const int index = int(m_styled.size());
    if (!color)
        color = [index](const ThemeData &t) {
            return ChartColors::series(t, index);
        };
    auto *upper = new QLineSeries(this);
    upper->append(points);
    auto *series = new QAreaSeries(upper);
    series->setParent(this);
    series->setName(name);
    attach(series);
    addStyled(color, [series](const QColor &c) {
        series->setBrush(PaintUtil::withAlpha(c, 0.75));
        series->setPen(QPen(c, 2));
    });
    addTips(series, name, points);
    return series;
}

QScatterSeries *ThemedChart::addScatter(const QString &name, const QList<double> &values,
                                        QScatterSeries::MarkerShape shape, qreal size,
                                        ColorRule color)
{
    const int index = int(m_styled.size());
    if (!color)
        color = [index](const ThemeData &t) {
            return ChartColors::series(t, index);
        };
    auto *series = new QScatterSeries(this);
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    const QList<QPointF> points = indexed(values);
    series->append(points);
    attach(series);
    addStyled(color, [series](const QColor &c) {
        series->setColor(c);
        series->setBorderColor(c);
    });
    addTips(series, name, points);
    return series;
}

QScatterSeries *ThemedChart::addBubbles(const QString &name, const QList<Bubble> &bubbles,
                                        const BubbleScale &scale, ColorRule color)
{
    const int index = int(m_styled.size());
    if (!color)
        color = [index](const ThemeData &t) {
            return ChartColors::series(t, index);
        };
    auto *series = new QScatterSeries(this);
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(2 * scale.maxRadius);
    QList<QPointF> points;
    for (const Bubble &b : bubbles)
        points << QPointF(b.x, b.y);
    series->append(points);
    // The library draws one marker size per series; each bubble gets its own.
    for (qsizetype i = 0; i < bubbles.size(); ++i) {
        series->setPointConfiguration(int(i), QXYSeries::PointConfiguration::Size,
                                      2 * scale.radius(bubbles[i].size));
    }
    attach(series);
    addStyled(color, [series](const QColor &c) {
        series->setColor(PaintUtil::withAlpha(c, 0.7));
        series->setBorderColor(c);
    });
    addTips(series, name, points);
    return series;
}

QAbstractBarSeries *ThemedChart::addColumns(const QList<double> &values,
                                            const QList<QColor> &colors, bool labels, qreal width)
{
    // One stacked set per category, holding only that category's value: each column its own
    // colour (the library colours a whole set alike).
    auto *series = new QStackedBarSeries(this);
    series->setBarWidth(width);
    for (qsizetype i = 0; i < values.size(); ++i) {
        auto *set = new QBarSet(categoryAt(double(i)));
        for (qsizetype k = 0; k < values.size(); ++k)
            *set << (k == i ? values[i] : 0.0);
        const QColor color = colors.value(i);
        set->setColor(color);
        set->setBorderColor(color);
        series->append(set);
        const QString tip = categoryAt(double(i)) + QStringLiteral(" : ") + number(values[i]);
        connect(set, &QBarSet::clicked, this,
                [this, tip](int) { m_tooltip->showAt(m_lastPress, tip); });
    }
    attach(series);
    // The library would label the empty parts of each column too; the kit draws the labels.
    if (labels) {
        for (qsizetype i = 0; i < values.size(); ++i)
            m_columnLabels << ColumnLabel {series, QPointF(double(i), values[i] / 2),
                                           number(values[i])};
    }
    return series;
}

QAbstractBarSeries *ThemedChart::addBars(const QStringList &names,
                                         const QList<QList<double>> &values, qreal width)
{
    const bool horizontal = m_categoryAxis && m_categoryAxis->orientation() == Qt::Vertical;
    QAbstractBarSeries *series = horizontal
        ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries(this))
        : static_cast<QAbstractBarSeries *>(new QBarSeries(this));
    series->setBarWidth(width);
    for (qsizetype s = 0; s < names.size(); ++s) {
        auto *set = new QBarSet(names[s]);
        for (double v : values.value(s))
            *set << v;
        series->append(set);
        const int index = int(m_styled.size());
        addStyled([index](const ThemeData &t) { return ChartColors::series(t, index); },
                  [set](const QColor &c) {
                      set->setColor(c);
                      set->setBorderColor(c);
                  });
        connect(set, &QBarSet::clicked, this, [this, set](int i) {
            m_tooltip->showAt(m_lastPress,
                              set->label() + QLatin1Char('\n') + categoryAt(double(i))
                                  + QStringLiteral(" : ") + number(set->at(i)));
        });
    }
    attach(series);
    return series;
}

void ThemedChart::clear()
{
    m_tooltip->hide();
    // A removed series' drawn item is deleted on a later event-loop pass. The library stops the
    // item's own animation on removal, but an area grows in through its boundary lines, whose
    // animations would go on drawing from the area series that removeAllSeries() has already
    // deleted. Switching the animations off first stops and drops every series' animations.
    const QChart::AnimationOptions animations = chart()->animationOptions();
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->removeAllSeries();
    chart()->setAnimationOptions(animations);
    for (QAbstractAxis *axis : std::as_const(m_axes)) {
        chart()->removeAxis(axis);
        axis->deleteLater();
    }
    m_axes.clear();
    m_valueAxes.clear();
    m_valueSpecs.clear();
    m_categoryAxis = nullptr;
    m_styled.clear();
    m_tips.clear();
    m_columnLabels.clear();
}

void ThemedChart::growIn()
{
    m_growInOnShow = false;
    if (!chart()->animationOptions().testFlag(QChart::SeriesAnimations))
        return;
    // The library grows a series in only when it is added: every series is taken out and added
    // again, with its axes and its legend markers' visibility. Their animations are switched off
    // while they are taken out (see clear()).
    struct Kept
    {
        QAbstractSeries *series;
        QList<QAbstractAxis *> axes;
        QList<bool> markersShown;
    };
    QList<Kept> kept;
    for (QAbstractSeries *series : chart()->series()) {
        Kept k {series, series->attachedAxes(), {}};
        for (QLegendMarker *marker : chart()->legend()->markers(series))
            k.markersShown << marker->isVisible();
        kept << k;
    }
    chart()->setAnimationOptions(QChart::NoAnimation);
    for (const Kept &k : std::as_const(kept))
        chart()->removeSeries(k.series);
    chart()->setAnimationOptions(QChart::SeriesAnimations);
    for (const Kept &k : std::as_const(kept)) {
        chart()->addSeries(k.series);
        for (QAbstractAxis *axis : k.axes)
            k.series->attachAxis(axis);
        const QList<QLegendMarker *> markers = chart()->legend()->markers(k.series);
        for (qsizetype i = 0; i < markers.size() && i < k.markersShown.size(); ++i)
            markers[i]->setVisible(k.markersShown[i]);
    }
    relayoutLegend();
    m_revealed.run(0.0, 1.0, kAnimationMs, QEasingCurve::Linear);
}

void ThemedChart::styleAxes(const ThemeData &theme)
{
    const ChartColors colors = ChartColors::of(theme);
    const QFont labelFont = PaintUtil::font(theme, TextStyleRole::bodySmall);
    const QFont titleFont = PaintUtil::font(theme, TextStyleRole::labelMedium);
    const QColor grey = PaintUtil::scheme(theme, quillary::SchemeColor::outline);
    for (QAbstractAxis *axis : std::as_const(m_axes)) {
        const qsizetype v = m_valueAxes.indexOf(static_cast<QValueAxis *>(axis));
        const bool greyLabels = v >= 0 && m_valueSpecs[v].labelsGrey;
        axis->setLabelsColor(greyLabels ? grey : colors.label);
        axis->setLabelsFont(labelFont);
        axis->setTitleBrush(colors.label);
        axis->setTitleFont(titleFont);
        axis->setLinePen(QPen(colors.axisLine, kAxisWidth));
        axis->setGridLinePen(QPen(colors.grid, kGridWidth));
    }
}

void ThemedChart::fitLabels(const QRectF &plot)
{
    // The library cuts a label that does not fit its share of the axis down to "...". Rather
    // than that, a crowded value axis labels every second (fourth, ...) step of its interval,
    // and shows no numbers where even its two ends do not fit; a crowded category axis shows
    // no labels.
    for (qsizetype i = 0; i < m_valueAxes.size(); ++i) {
        const ValueAxis &setup = m_valueSpecs[i];
        QValueAxis *axis = m_valueAxes[i];
        if (!setup.interval || !setup.min || !setup.max || *setup.interval <= 0)
            continue;
        const bool vertical = setup.orientation == Qt::Vertical;
        const QFontMetricsF metrics(axis->labelsFont());
        const qreal need = (vertical ? metrics.height()
                                     : metrics.horizontalAdvance(number(*setup.max) + setup.suffix))
            + 2 * kLabelPadding + 2;
        const qreal length = vertical ? plot.height() : plot.width();
        const qreal range = *setup.max - *setup.min;
        double interval = *setup.interval;
        // At the least the two ends of the range (or a step that reaches across it) stay.
        while (interval * 2 <= range && length / (std::floor(range / interval) + 1) < need)
            interval *= 2;
        const bool fits = length / (std::floor(range / interval) + 1) >= need;
        if (!qFuzzyCompare(axis->tickInterval(), interval))
            axis->setTickInterval(interval);
        if (axis->labelsVisible() != fits)
            axis->setLabelsVisible(fits);
    }
    if (m_categoryAxis && m_categoryAxis->orientation() == Qt::Horizontal
        && m_categoryAxis->count() > 0) {
        // Judged on the chart's own width (less the room of the value labels), not on the
        // plot's, which the value labels' own fitting changes.
        const QFontMetricsF metrics(m_categoryAxis->labelsFont());
        qreal widest = 0;
        for (const QString &category : m_categoryAxis->categories())
            widest = std::max(widest, metrics.horizontalAdvance(category));
        qreal across = chart()->size().width() - 2 * kInnerMargin;
        for (qsizetype i = 0; i < m_valueAxes.size(); ++i) {
            if (m_valueSpecs[i].orientation == Qt::Vertical) {
                const QFontMetricsF values(m_valueAxes[i]->labelsFont());
                across -= values.horizontalAdvance(number(m_valueAxes[i]->max())
                                                   + m_valueSpecs[i].suffix)
                    + 2 * kLabelPadding;
            }
        }
        const bool crowded = across / m_categoryAxis->count() < widest + 2 * kLabelPadding;
        if (m_categoryAxis->labelsVisible() == crowded)
            m_categoryAxis->setLabelsVisible(!crowded);
    }
}

void ThemedChart::themeChanged()
{
    if (isVisible())
        applyTheme();
    else
        m_themePending = true;
}

void ThemedChart::showEvent(QShowEvent *event)
{
    if (m_themePending)
        applyTheme();
    m_shown = true;
    if (m_growInOnShow)
        growIn();
    QChartView::showEvent(event);
}

void ThemedChart::paintEvent(QPaintEvent *event)
{
    if (m_themePending)
        applyTheme();
    QChartView::paintEvent(event);
    // The keyboard focus shows as the style layer's ring around the plot's box.
    QStyleOption option;
    option.initFrom(this);
    if (FocusRing::isVisible(&option, this)) {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(viewport()->rect());
        FocusRing::paint(painter, box.adjusted(4, 4, -4, -4), 8, box,
                         Theme::current().colorScheme.secondary());
    }
}

QGraphicsTextItem *ThemedChart::titleItem() const
{
    // The chart's only text item of its own; axis and legend texts belong to their items.
    for (QGraphicsItem *item : chart()->childItems()) {
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            return text;
    }
    return nullptr;
}

void ThemedChart::applyTheme()
{
    m_themePending = false;
    const ThemeData &theme = Theme::current();
    const ChartColors colors = ChartColors::of(theme);
    QChart *c = chart();
    // QChart::setTitleBrush and setTitleFont lay the whole chart out again, even with the value
    // it has. The title's colour goes onto its text item (which the chart reads back as its title
    // brush), the font only when it changed.
    if (c->titleBrush() != QBrush(colors.title)) {
        if (QGraphicsTextItem *title = titleItem())
            title->setDefaultTextColor(colors.title);
        else
            c->setTitleBrush(colors.title);
    }
    const QFont titleFont = PaintUtil::font(theme, TextStyleRole::titleSmall);
    if (c->titleFont() != titleFont)
        c->setTitleFont(titleFont);
    c->setPlotAreaBackgroundPen(m_plotBorder ? QPen(colors.plotBorder, kPlotBorder)
                                             : QPen(Qt::NoPen));
    c->legend()->setLabelColor(colors.label);
    c->legend()->setFont(PaintUtil::font(theme, TextStyleRole::bodySmall));
    styleAxes(theme);
    for (const Styled &styled : std::as_const(m_styled))
        styled.apply(styled.color(theme));
    m_tooltip->update();
}

QPoint ThemedChart::viewPosition(const QPointF &value, QAbstractSeries *series) const
{
    const QPointF scene = chart()->mapToScene(chart()->mapToPosition(value, series));
    return mapFromScene(scene);
}

bool ThemedChart::showTooltipNear(const QPoint &pos)
{
    const TipPoint *best = nullptr;
    int bestDistance = kTipReach * kTipReach + 1;
    QPoint bestAt;
    for (const TipPoint &tip : std::as_const(m_tips)) {
        const QPoint at = viewPosition(tip.value, tip.series);
        const QPoint d = at - pos;
        const int distance = d.x() * d.x() + d.y() * d.y();
        if (distance < bestDistance) {
            best = &tip;
            bestDistance = distance;
            bestAt = at;
        }
    }
    if (!best)
        return false;
    m_tooltip->showAt(bestAt, best->text);
    return true;
}

QStringList ThemedChart::columnLabels() const
{
    QStringList out;
    for (const ColumnLabel &label : m_columnLabels)
        out << label.text;
    return out;
}

void ThemedChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    if (m_columnLabels.isEmpty())
        return;
    // While the columns grow in, their labels wait.
    if (chart()->animationOptions().testFlag(QChart::SeriesAnimations) && m_revealed.isRunning())
        return;
    QFont font = PaintUtil::font(TextStyleRole::bodySmall);
    font.setPixelSize(12);
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(font);
    for (const ColumnLabel &label : std::as_const(m_columnLabels)) {
        const QPointF at = chart()->mapToScene(chart()->mapToPosition(label.middle, label.series));
        QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(label.text) + 2, metrics.height()));
        box.moveCenter(at);
        painter->drawText(box, Qt::AlignCenter, label.text);
    }
    painter->restore();
}

void ThemedChart::mousePressEvent(QMouseEvent *event)
{
    m_lastPress = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        showTooltipNear(m_lastPress);
    QChartView::mousePressEvent(event);
}
