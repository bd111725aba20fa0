/*
 * Fills a column with four labelled range sliders: stepped and continuous, each enabled and
 * disabled. Each label is rewritten from its slider's two values whenever they change, and the
 * same text becomes the slider's accessible name. The enabled stepped slider is kept in m_stepped
 * for steppedSlider().
 */
#include "ui/widgets/samples/range_slider_showcase.h"

#include "ui/widgets/material/range_slider.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/samples/slider_showcase.h"

#include <QVBoxLayout>

RangeSliderShowcase::RangeSliderShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct
    {
        bool stepped;
        const char *prefix;
    } kinds[] = {{true, "RangeSlider stepped ("}, {false, "RangeSlider continuous ("}};
    for (const auto &k : kinds) {
        for (bool enabled : {true, false}) {
            auto *label = new ThemedLabel(QString(), quillary::TextStyleRole::bodyMedium, this);
            auto *slider = new RangeSlider(this);
            if (k.stepped) {
                slider->setRange(0, 100);
                slider->setStep(10);
                slider->setValues(20, 60);
            } else {
                // Continuous sliders count in tenths: with SliderShowcase::continuousText, 254 and
                // 746 read "25.4" and "74.6".
                slider->setRange(0, 1000);
                slider->setValues(254, 746);
                slider->setFormatter(&SliderShowcase::continuousText);
            }
            slider->setEnabled(enabled);
            const QString prefix = QString::fromLatin1(k.prefix);
            // Captures label and slider by pointer. The connection uses label as its context, so
            // it is dropped when the label is destroyed.
            auto refresh = [label, slider, prefix] {
                label->setText(prefix + slider->valueText(slider->low()) + QStringLiteral(" - ")
                               + slider->valueText(slider->high()) + QLatin1Char(')'));
                slider->setAccessibleName(label->text());
            };
            connect(slider, &RangeSlider::valuesChanged, label, refresh);
            // Called once directly, because setValues above ran before the connection existed.
            refresh();
            layout->addWidget(label);
            layout->addWidget(slider);
            // Only one of the four sliders matches, so m_stepped ends as the enabled stepped one.
            if (k.stepped && enabled)
                m_stepped = slider;
        }
    }
}
