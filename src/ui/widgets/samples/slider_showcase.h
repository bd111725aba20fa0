#pragma once

#include <QWidget>

class QSlider;

// A stepped and a continuous slider, each also disabled, under labels that show their values
// ("Slider stepped (20)", "Slider continuous (25.4)").
class SliderShowcase : public QWidget
{
public:
    explicit SliderShowcase(QWidget *parent = nullptr);

    QSlider *steppedSlider() const { return m_stepped; }
    QSlider *continuousSlider() const { return m_continuous; }

    // The continuous slider moves in tenths over 0..100.
    static QString continuousText(int position);

private:
    QSlider *m_stepped;
    QSlider *m_continuous;
};
