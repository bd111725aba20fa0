/*
 * Shows a slider's value in a bubble widget placed over the slider's window. attach gives each
 * slider one SliderBubble child, found again by its object name, that listens to the slider's
 * press, move, value and release signals. refresh rebuilds the style option that SliderPainter
 * needs and checks the theme's show rule. It then asks the window's single ValueIndicator, created
 * on first use, to place and paint the text above the thumb. Release or destruction of the slider
 * hides the bubble.
 */
#include "ui/style/value_indicator.h"

#include "ui/style/slider_painter.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

using namespace quillary;

namespace {

const char *const kIndicatorName = "MaterialValueIndicator";

// Keeps a slider's bubble in step with its thumb.
class SliderBubble : public QObject
{
public:
    explicit SliderBubble(QSlider *slider)
        : QObject(slider)
        , m_slider(slider)
    {
        setObjectName(QStringLiteral("MaterialSliderBubble"));
        connect(slider, &QSlider::sliderPressed, this, [this] { refresh(); });
        connect(slider, &QSlider::sliderMoved, this, [this] { refresh(); });
        // Value changes refresh only while the thumb is held, so keyboard or programmatic changes
        // do not show the bubble.
        connect(slider, &QSlider::valueChanged, this, [this] {
            if (m_slider->isSliderDown())
                refresh();
        });
        connect(slider, &QSlider::sliderReleased, this, [this] { hide(); });
        connect(slider, &QObject::destroyed, this, [this] { hide(); });
    }

    std::function<QString(int)> format;

    void refresh()
    {
        QStyleOptionSlider option;
        option.initFrom(m_slider);
        option.orientation = m_slider->orientation();
        option.minimum = m_slider->minimum();
        option.maximum = m_slider->maximum();
        option.sliderPosition = m_slider->sliderPosition();
        option.sliderValue = m_slider->value();
        option.tickPosition = m_slider->tickPosition();
        option.tickInterval = m_slider->tickInterval();
        // Horizontal sliders count as upside down when inverted appearance and right-to-left
        // layout disagree; vertical sliders count as upside down unless inverted.
        option.upsideDown = m_slider->orientation() == Qt::Horizontal
            ? (m_slider->invertedAppearance() != (m_slider->layoutDirection() == Qt::RightToLeft))
            : !m_slider->invertedAppearance();
        // Fixed to left-to-right because right-to-left is already folded into upsideDown above.
        option.direction = Qt::LeftToRight;
        if (!m_slider->isSliderDown()
            || !ValueIndicator::shows(SliderPainter::isDiscrete(option))) {
            hide();
            return;
        }
        const QRect handle = SliderPainter::handleRect(option);
        const int value = m_slider->sliderPosition();
        const QString text = format ? format(value) : QString::number(value);
        // Looked up on every refresh; an existing bubble of the window is reused, so all sliders
        // in one window share it.
        m_bubble = ValueIndicator::of(m_slider->window());
        m_bubble->showAt(m_slider, QPointF(handle.center().x(), handle.top()), text);
    }

    void hide()
    {
        if (m_bubble)
            m_bubble->hide();
    }

    // A QPointer, so a bubble deleted along with its window reads as null in hide() and shownFor.
    QPointer<ValueIndicator> m_bubble;

private:
    QSlider *m_slider;
};

SliderBubble *bubbleOf(const QSlider *slider)
{
    for (QObject *child : slider->children()) {
        // Matches the name set in the SliderBubble constructor, so attach adds at most one per
        // slider.
        if (child->objectName() == QLatin1String("MaterialSliderBubble"))
            return static_cast<SliderBubble *>(child);
    }
    return nullptr;
}

} // namespace

ValueIndicator::ValueIndicator(QWidget *window)
    : QWidget(window)
{
    setObjectName(QLatin1String(kIndicatorName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

ValueIndicator *ValueIndicator::of(QWidget *window)
{
    if (auto *existing = window->findChild<ValueIndicator *>(QLatin1String(kIndicatorName),
                                                             Qt::FindDirectChildrenOnly))
        return existing;
    return new ValueIndicator(window);
}

bool ValueIndicator::shows(bool discrete)
{
    // never, and any value not listed, fall through to false.
    switch (Theme::current().sliderTheme.showValueIndicator) {
    case ShowValueIndicator::onlyForDiscrete:
        return discrete;
    case ShowValueIndicator::onlyForContinuous:
        return !discrete;
    case ShowValueIndicator::always:
        return true;
    case ShowValueIndicator::never:
        break;
    }
    return false;
}

void ValueIndicator::showAt(QWidget *source, const QPointF &anchor, const QString &text)
{
    m_source = source;
    m_text = text;
    // Moves the slider-local anchor into window coordinates, then pads the painter's rectangle by
    // 2 px on each side and rounds it out to whole pixels; m_anchor keeps the anchor relative to
    // that rectangle. A slider at (100,50) with anchor (30,10) gives (130,60); with the
    // rectangle's top-left at (110,20), m_anchor is (20,40).
    const QPointF inWindow = QPointF(source->mapTo(parentWidget(), QPoint(0, 0))) + anchor;
    const QRectF area = SliderPainter::valueIndicatorRect(inWindow, text).adjusted(-2, -2, 2, 2);
    const QRect r = area.toAlignedRect();
    m_anchor = inWindow - QPointF(r.topLeft());
    setGeometry(r);
    // Raised so it draws above the window's other child widgets.
    raise();
    show();
    update();
}

void ValueIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SliderPainter::paintValueIndicator(painter, m_anchor, m_text);
}

void ValueIndicator::attach(QSlider *slider)
{
    if (!bubbleOf(slider))
        new SliderBubble(slider);
}

void ValueIndicator::setFormatter(QSlider *slider, std::function<QString(int)> format)
{
    attach(slider);
    // attach runs first, so bubbleOf cannot return null here.
    bubbleOf(slider)->format = std::move(format);
}

ValueIndicator *ValueIndicator::shownFor(const QSlider *slider)
{
    SliderBubble *bubble = bubbleOf(slider);
    // Null when no bubble was attached, when the indicator was deleted, or when it is hidden.
    if (!bubble || !bubble->m_bubble || !bubble->m_bubble->isVisible())
        return nullptr;
    return bubble->m_bubble;
}
