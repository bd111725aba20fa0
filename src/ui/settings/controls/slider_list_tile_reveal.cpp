/*
 * Builds a settings row whose subtitle area holds a stepped QSlider and whose end holds a
 * SliderValueBox, both showing the held m_value. setValue, setDefaultLabels and enabled changes go
 * through showValue, which moves the slider without emitting and rewrites the box text. A drag
 * goes the other way, through the valueChanged handler, which stores the stepped value, reports it
 * to m_onChanged and redisplays. SliderSteps, rebuilt from m_setup on each call, converts between
 * positions and values, and the label helpers turn a value or the default into text.
 */
#include "ui/settings/controls/slider_list_tile_reveal.h"

#include "ui/settings/controls/slider_value_box.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/style/value_indicator.h"

#include <QEvent>
#include <QSlider>
#include <QVBoxLayout>

using namespace quillary;

SliderListTileReveal::SliderListTileReveal(const QString &title, const SliderRowSetup &setup,
                                           QWidget *parent)
    : ListTileReveal(parent)
    , m_setup(setup)
    , m_column(new QWidget())
    , m_slider(new QSlider(Qt::Horizontal))
    , m_box(new SliderValueBox())
{
    setTitle(title);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_slider);
    setSubtitleWidget(m_column);
    setTrailing(m_box);

    // Position 0 is the default notch, so there is one more notch than the value range has: with
    // 40 divisions the slider runs 0 to 41.
    m_slider->setRange(0, steps().lastPosition());
    // Keys and page clicks move one notch at a time, the same as one drag step.
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    // Stepped: the style shows its notches and, while dragged, the value label in a bubble.
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    m_slider->setAccessibleName(title);
    // The bubble reads the position it is shown for: it may be drawn before the value follows.
    ValueIndicator::setFormatter(m_slider,
                                 [this](int position) { return sliderLabelAt(position); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        // A disabled row shows the default notch and reports nothing.
        if (!isEnabled())
            return;
        const std::optional<double> reported = steps().valueAt(position);
        m_value = reported;
        if (m_onChanged)
            m_onChanged(reported);
        // Redisplays from m_value, so if the callback has already called setValue, that value is
        // the one the row shows.
        showValue();
    });
    m_box->setHeading(setup.valueHeading);
    m_box->setBoxWidth(setup.valueWidth);
    showValue();
}

SliderSteps SliderListTileReveal::steps() const
{
    return SliderSteps {m_setup.min, m_setup.max, m_setup.divisions, m_setup.valueScale};
}

void SliderListTileReveal::setValue(std::optional<double> value)
{
    m_value = value;
    showValue();
}

void SliderListTileReveal::setOnChanged(std::function<void(std::optional<double>)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void SliderListTileReveal::setSliderSubtitle(const QString &subtitle)
{
    // The text widget is made on the first non-empty subtitle; an empty subtitle before that makes
    // nothing.
    if (!m_sliderSubtitle) {
        if (subtitle.isEmpty())
            return;
        // Made when first needed: most sliders have none.
        m_sliderSubtitle
            = new TileText(QString(), TextStyleRole::bodyMedium, [](const ThemeData &t) {
                  return t.colorScheme.onSurfaceVariant().toQColor();
              });
        m_sliderSubtitle->setWordWrap(true);
        // Index 0 puts the text above the slider, in the column layout made by the constructor.
        static_cast<QVBoxLayout *>(m_column->layout())->insertWidget(0, m_sliderSubtitle);
    }
    m_sliderSubtitle->setTextIfChanged(subtitle);
    m_sliderSubtitle->setVisible(!subtitle.isEmpty());
}

void SliderListTileReveal::setDefaultLabels(const QString &label,
                                            std::optional<QString> disabledLabel)
{
    if (m_setup.valueDefaultLabel == label && m_setup.valueDefaultDisabledLabel == disabledLabel)
        return;
    m_setup.valueDefaultLabel = label;
    m_setup.valueDefaultDisabledLabel = std::move(disabledLabel);
    showValue();
}

bool SliderListTileReveal::showsValue() const
{
    return showsValue(m_value);
}

bool SliderListTileReveal::showsValue(std::optional<double> value) const
{
    // The 1e-9 slack keeps a value that lands a hair under min after step arithmetic from showing
    // as default; any other value below min, no value, or a disabled row shows the default label
    // instead.
    return isEnabled() && value && *value >= m_setup.min - 1e-9;
}

QString SliderListTileReveal::shownValue() const
{
    // Only reached once showsValue() is true, which means m_value holds a value.
    return shownValue(*m_value);
}

QString SliderListTileReveal::shownValue(double value) const
{
    // For example 0.85 with valueScale 100 and valueDecimals 0 gives "85".
    return QString::number(value * m_setup.valueScale, 'f', m_setup.valueDecimals);
}

QString SliderListTileReveal::defaultLabel() const
{
    // With no disabled label set, a disabled row falls back to the plain default label.
    if (!isEnabled())
        return m_setup.valueDefaultDisabledLabel.value_or(m_setup.valueDefaultLabel);
    return m_setup.valueDefaultLabel;
}

QString SliderListTileReveal::sliderLabel() const
{
    return showsValue() ? shownValue() : defaultLabel();
}

QString SliderListTileReveal::sliderLabelAt(int position) const
{
    const std::optional<double> value = steps().valueAt(position);
    // Uses the position's own value rather than m_value, so the bubble can label a notch before
    // the drag has updated the held value.
    return showsValue(value) ? shownValue(*value) : defaultLabel();
}

QString SliderListTileReveal::boxText() const
{
    if (showsValue())
        return shownValue() + m_setup.valueUnit;
    // The default case takes two value lines; the box keeps room for three lines with its heading.
    return QStringLiteral("default\n") + defaultLabel();
}

void SliderListTileReveal::showValue()
{
    // A disabled row or an unset value puts the thumb on notch 0.
    const int position = steps().positionOf(m_value, isEnabled());
    if (m_slider->value() != position) {
        // Blocking keeps this move from running the valueChanged handler, which would report the
        // shown value back as a user change.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(position);
    }
    m_box->setValueText(boxText());
}

void SliderListTileReveal::changeEvent(QEvent *event)
{
    ListTileReveal::changeEvent(event);
    // Enabling or disabling switches the row between its value and the default notch and label.
    if (event->type() == QEvent::EnabledChange)
        showValue();
}
