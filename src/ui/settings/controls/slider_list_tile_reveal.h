#pragma once

#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/settings/controls/slider_steps.h"

class QSlider;
class SliderValueBox;

// The range, scale and labels of a settings slider.
struct SliderRowSetup
{
    double min = 0.0;
    double max = 1.0;
    int divisions = 1;
    int valueScale = 1;
    int valueDecimals = 0;
    QString valueUnit;
    QString valueHeading;
    QString valueDefaultLabel;
    // None: valueDefaultLabel.
    std::optional<QString> valueDefaultDisabledLabel;
    int valueWidth = 60;
};

// A settings row with a slider for a number that may be "default" (none): the notch below
// `min` stands for default. Dragging reports the stepped value (or none on the default notch);
// the value box at the end shows the value and its unit, or "default" and the default label.
class SliderListTileReveal : public ListTileReveal
{
    Q_OBJECT

public:
    SliderListTileReveal(const QString &title, const SliderRowSetup &setup,
                         QWidget *parent = nullptr);

    void setValue(std::optional<double> value);
    std::optional<double> value() const { return m_value; }
    void setOnChanged(std::function<void(std::optional<double>)> onChanged);
    // The text above the slider (empty: none).
    void setSliderSubtitle(const QString &subtitle);
    void setDefaultLabels(const QString &label, std::optional<QString> disabledLabel);

    const SliderRowSetup &setup() const { return m_setup; }
    SliderSteps steps() const;

    // The slider's value label and the value box's value lines, as shown now.
    QString sliderLabel() const;
    QString boxText() const;
    // The value label of a slider position (what the bubble shows while the thumb is there).
    QString sliderLabelAt(int position) const;

    QSlider *slider() const { return m_slider; }
    SliderValueBox *valueBox() const { return m_box; }

protected:
    void changeEvent(QEvent *event) override;

private:
    bool showsValue() const;
    bool showsValue(std::optional<double> value) const;
    QString shownValue() const;
    QString shownValue(double value) const;
    QString defaultLabel() const;
    void showValue();

    SliderRowSetup m_setup;
    std::optional<double> m_value;
    std::function<void(std::optional<double>)> m_onChanged;
    QWidget *m_column;
    class TileText *m_sliderSubtitle = nullptr;
    QSlider *m_slider;
    SliderValueBox *m_box;
};
