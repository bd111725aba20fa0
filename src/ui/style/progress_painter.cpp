/*
 * Paints linear progress bars and drives their indeterminate animation. Each widget painted as
 * indeterminate gets a Phase owned by the widget and registered in a global map. Reading its value
 * during paint marks it painted and, if no cycle is running, starts a linear 0..1 cycle lasting
 * kCycleMs. Every frame asks the widget to repaint. At the end of a cycle the animation restarts
 * only if the widget is visible and was painted during that cycle, so a bar that turns determinate
 * lets it run out; hiding the widget stops it at once.
 */
#include "ui/style/progress_painter.h"

#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/value_animator.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStyleOptionProgressBar>

using namespace quillary;

namespace {

class Phase;
// Keyed by widget; an entry is removed by its Phase's destructor, which runs when the owning
// widget deletes its children.
QHash<const QWidget *, Phase *> &phases()
{
    static QHash<const QWidget *, Phase *> map;
    return map;
}

// One looping animator per painted indeterminate widget; it stops when nobody paints it.
class Phase : public QObject
{
public:
    explicit Phase(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
        phases().insert(widget, this);
        widget->installEventFilter(this);
        m_value.setOnFrame([this] { m_widget->update(); });
        m_value.setOnFinished([this] {
            if (m_widget->isVisible() && m_painted)
                start();
            // Cleared at every cycle end, so the next cycle continues only if painting calls
            // value() again.
            m_painted = false;
        });
    }
    ~Phase() override { phases().remove(m_widget); }
    qreal value()
    {
        m_painted = true;
        if (!m_value.isRunning())
            start();
        return m_value.value();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_value.stop();
        // Returning false leaves every event to the widget.
        return false;
    }

private:
    void start() { m_value.run(0.0, 1.0, ProgressPainter::kCycleMs, QEasingCurve::Linear); }

    QWidget *m_widget;
    ValueAnimator m_value;
    bool m_painted = false;
};

// Creates and parents a phase the first time a widget asks for one.
Phase *phaseOf(QWidget *widget)
{
    if (Phase *p = phases().value(widget))
        return p;
    return new Phase(widget);
}

qreal ease(qreal t)
{
    static const QEasingCurve curve(QEasingCurve::InOutCubic);
    // Clamped first, so each segment edge holds 0 before its time window and 1 after it.
    return curve.valueForProgress(std::clamp(t, qreal(0), qreal(1)));
}

} // namespace

namespace ProgressPainter {

qreal indeterminatePhase(const QWidget *widget)
{
    if (!widget)
        return 0;
    // The animator belongs to the widget; painting only reads and (re)starts it.
    return phaseOf(const_cast<QWidget *>(widget))->value();
}

void indeterminateSegments(qreal phase, Segment &first, Segment &second)
{
    // Each edge moves through its own window of the phase. The first segment's end moves over
    // 0..0.6 and its start over 0.25..0.8; the second's end moves over 0.5..0.85 and its start
    // over 0.75..1. At phase 0.5 the first segment spans about 0.38..0.98.
    first = {ease((phase - 0.25) / 0.55), ease(phase / 0.6)};
    second = {ease((phase - 0.75) / 0.25), ease((phase - 0.5) / 0.35)};
}

void paintLinear(const QStyleOptionProgressBar &option, QPainter &painter, const QWidget *widget)
{
    const ThemeData &theme = Theme::current();
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool horizontal = option.state & QStyle::State_Horizontal;
    const QColor active
        = enabled ? theme.colorScheme.primary().toQColor() : theme.disabledColor.toQColor();
    const QColor track = enabled ? theme.colorScheme.surfaceContainerHighest().toQColor()
                                 : PaintUtil::withAlpha(theme.colorScheme.onSurface(), 0.12);
    QRectF line(option.rect);
    if (horizontal)
        line = QRectF(line.left(), line.center().y() - kTrackHeight / 2.0, line.width(),
                      kTrackHeight);
    else
        line = QRectF(line.center().x() - kTrackHeight / 2.0, line.top(), kTrackHeight,
                      line.height());
    // Horizontal bars fill from the right in right-to-left unless inverted, and from the left
    // otherwise. Vertical bars fill from the bottom unless inverted.
    const bool reversed = horizontal
        ? (option.direction == Qt::RightToLeft) != option.invertedAppearance
        : !option.invertedAppearance;
    const qreal length = horizontal ? line.width() : line.height();
    // Turns fractions of the track into a rectangle measured from the fill's starting edge, with
    // both ends clamped to the track.
    auto piece = [&](qreal from, qreal to) {
        const qreal a = std::clamp(from, qreal(0), qreal(1)) * length;
        const qreal b = std::clamp(to, qreal(0), qreal(1)) * length;
        if (horizontal)
            return reversed ? QRectF(line.right() - b, line.top(), b - a, line.height())
                            : QRectF(line.left() + a, line.top(), b - a, line.height());
        return reversed ? QRectF(line.left(), line.bottom() - b, line.width(), b - a)
                        : QRectF(line.left(), line.top() + a, line.width(), b - a);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Shape::fill(painter, Shape::stadium(line), track);
    // Equal minimum and maximum is Qt's indeterminate mode.
    if (option.minimum == option.maximum) {
        Segment first;
        Segment second;
        indeterminateSegments(indeterminatePhase(widget), first, second);
        for (const Segment &s : {first, second}) {
            // A segment whose end has not yet passed its start is not drawn.
            if (s.end > s.start)
                Shape::fill(painter, Shape::stadium(piece(s.start, s.end)), active);
        }
    } else {
        const qreal fraction
            = qreal(option.progress - option.minimum) / qreal(option.maximum - option.minimum);
        if (fraction > 0)
            Shape::fill(painter, Shape::stadium(piece(0, fraction)), active);
    }
    painter.restore();
}

} // namespace ProgressPainter
