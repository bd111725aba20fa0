#pragma once

#include <QWidget>
#include <functional>

// A slider with two thumbs for a range (low..high) in whole steps of the theme's slider look,
// with tick marks when stepped and the value bubble while a thumb is dragged. Left/Right (and
// Home/End) move the focused thumb; Tab moves from the low thumb to the high one.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit RangeSlider(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    // 0: continuous; otherwise values move in these steps and ticks are shown.
    void setStep(int step);
    int step() const { return m_step; }
    void setValues(int low, int high);
    int low() const { return m_low; }
    int high() const { return m_high; }
    // The thumb that keys move (0 low, 1 high).
    int focusedThumb() const { return m_focusThumb; }
    void setFormatter(std::function<QString(int)> format) { m_format = std::move(format); }
    QString valueText(int value) const;

    QSize sizeHint() const override;

signals:
    void valuesChanged(int low, int high);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    QRectF trackLine() const;
    qreal positionOf(int value) const;
    int valueAt(qreal x) const;
    void setThumb(int thumb, int value);
    void showBubble();

    int m_min = 0;
    int m_max = 100;
    int m_step = 0;
    int m_low = 20;
    int m_high = 80;
    int m_dragThumb = -1;
    int m_focusThumb = 0;
    int m_hoverThumb = -1;
    std::function<QString(int)> m_format;
};
