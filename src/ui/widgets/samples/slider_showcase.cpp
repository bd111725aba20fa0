/*
 * Shows four QSliders, stepped and continuous, each enabled and disabled, with a label above each
 * that repeats the slider's current value. makeSlider sets up the ranges and the value-indicator
 * formatter, and the constructor wires each label to its slider. The enabled stepped and
 * continuous sliders are kept for the two accessors.
 */
#include "ui/widgets/samples/slider_showcase.h"

#include "ui/style/value_indicator.h"
#include "ui/widgets/material/themed_label.h"

#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The stepped slider runs 0..100 in steps of 10 with ticks below and starts at 20. The continuous
// slider runs 0..1000, starts at 254 and is shown in tenths by continuousText.
QSlider *makeSlider(bool stepped, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    if (stepped) {
        slider->setRange(0, 100);
        slider->setSingleStep(10);
        slider->setPageStep(10);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(20);
        // The stepped slider's value indicator shows the raw integer value.
        ValueIndicator::setFormatter(slider, [](int v) { return QString::number(v); });
    } else {
        slider->setRange(0, 1000);
        slider->setSingleStep(10);
        slider->setPageStep(100);
        slider->setValue(254);
        ValueIndicator::setFormatter(slider, &SliderShowcase::continuousText);
    }
    return slider;
}

} // namespace

// Divides by ten and keeps one decimal: 254 gives "25.4" and 1000 gives "100.0".
QString SliderShowcase::continuousText(int position)
{
    return QString::number(position / 10.0, 'f', 1);
}

SliderShowcase::SliderShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct
    {
        bool stepped;
        const char *prefix;
    } kinds[] = {{true, "Slider stepped ("}, {false, "Slider continuous ("}};
    for (const auto &k : kinds) {
        for (bool enabled : {true, false}) {
            auto *label = new ThemedLabel(QString(), quillary::TextStyleRole::bodyMedium, this);
            QSlider *slider = makeSlider(k.stepped, this);
            slider->setEnabled(enabled);
            const QString prefix = QString::fromLatin1(k.prefix);
            const bool stepped = k.stepped;
            // Rebuilds the label, for example "Slider continuous (25.4)" for the continuous slider
            // at 254, and copies it into the accessible name.
            auto refresh = [label, slider, prefix, stepped] {
                const QString value
                    = stepped ? QString::number(slider->value()) : continuousText(slider->value());
                label->setText(prefix + value + QLatin1Char(')'));
                slider->setAccessibleName(label->text());
            };
            connect(slider, &QSlider::valueChanged, label, refresh);
            // Runs once for the starting value, which was set before the connection existed.
            refresh();
            layout->addWidget(label);
            layout->addWidget(slider);
            // Only enabled sliders are stored, so each member ends on the enabled slider of its
            // kind.
            if (enabled)
                (k.stepped ? m_stepped : m_continuous) = slider;
        }
    }
}
