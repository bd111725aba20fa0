/*
 * Gives QChartView an accessibility interface through a factory that install() registers only
 * once. The interface keeps any name or description the widget already has. Otherwise it builds
 * the name from the chart title or the series names, and the description from one summary line per
 * series. Values are formatted in the default locale.
 */
#include "ui/widgets/chart/chart_accessible.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QXYSeries>

namespace {

QString number(qreal value)
{
    // 'g' with 6 significant digits, so very large or very small values may come out in exponent
    // form.
    return QLocale().toString(value, 'g', 6);
}

QString joined(const QStringList &values)
{
    return values.join(QStringLiteral(", "));
}

// Only y values are listed; the x coordinates are left out.
QStringList xyValues(const QXYSeries *series)
{
    QStringList values;
    for (const QPointF &p : series->points())
        values << number(p.y());
    return values;
}

// One line per series (per bar set, per pie): its name, then its values.
QStringList seriesSummary(const QChart *chart)
{
    QStringList lines;
    for (QAbstractSeries *series : chart->series()) {
        // Bar series are checked first, and each bar set gives its own line under its label rather
        // than the series name.
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (const QBarSet *set : bars->barSets()) {
                QStringList values;
                for (int i = 0; i < set->count(); ++i)
                    values << number(set->at(i));
                lines << set->label() + QStringLiteral(": ") + joined(values);
            }
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            QStringList slices;
            for (const QPieSlice *slice : pie->slices())
                slices << slice->label() + QLatin1Char(' ') + number(slice->value());
            // A pie without a name is read as its slices alone.
            lines << (pie->name().isEmpty() ? joined(slices)
                                            : pie->name() + QStringLiteral(": ") + joined(slices));
        } else if (auto *area = qobject_cast<QAreaSeries *>(series)) {
            // An area series is read from its upper boundary only, and it adds no line when it has
            // none; series of any other type add no line.
            if (area->upperSeries())
                lines << area->name() + QStringLiteral(": ")
                        + joined(xyValues(area->upperSeries()));
        } else if (auto *xy = qobject_cast<QXYSeries *>(series)) {
            lines << xy->name() + QStringLiteral(": ") + joined(xyValues(xy));
        }
    }
    return lines;
}

// Names of the series, in order; unnamed series are skipped, and bar series contribute the labels
// of their sets.
QStringList seriesNames(const QChart *chart)
{
    QStringList names;
    for (QAbstractSeries *series : chart->series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (const QBarSet *set : bars->barSets())
                if (!set->label().isEmpty())
                    names << set->label();
        } else if (!series->name().isEmpty()) {
            names << series->name();
        }
    }
    return names;
}

class ChartViewAccessible : public QAccessibleWidget
{
public:
    explicit ChartViewAccessible(QChartView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    { }

    QString text(QAccessible::Text t) const override
    {
        // A name or description set on the widget itself wins; without a chart, that text,
        // possibly empty, is all there is.
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty() || !chart())
            return own;
        if (t == QAccessible::Name)
            return chart()->title().isEmpty() ? joined(seriesNames(chart())) : chart()->title();
        if (t == QAccessible::Description)
            return seriesSummary(chart()).join(QStringLiteral("; "));
        return own;
    }
    // The chart is one picture: its parts are read through the description.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }

private:
    // The static_cast holds because chartFactory creates this interface only for QChartView
    // objects.
    QChart *chart() const { return static_cast<QChartView *>(widget())->chart(); }
};

QAccessibleInterface *chartFactory(const QString &, QObject *object)
{
    // Any other object gets null, which leaves it to Qt's other factories.
    if (auto *view = qobject_cast<QChartView *>(object))
        return new ChartViewAccessible(view);
    return nullptr;
}

} // namespace

void ChartAccessible::install()
{
    // A function-local static is initialised once, so repeated install() calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
