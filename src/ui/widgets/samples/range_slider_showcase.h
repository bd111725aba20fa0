#pragma once

#include <QWidget>

class RangeSlider;

// A stepped and a continuous range slider, each also disabled, under labels that show their
// ranges ("RangeSlider stepped (20 - 60)").
class RangeSliderShowcase : public QWidget
{
public:
    explicit RangeSliderShowcase(QWidget *parent = nullptr);
    RangeSlider *steppedSlider() const { return m_stepped; }

private:
    RangeSlider *m_stepped = nullptr;
};
