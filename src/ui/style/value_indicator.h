#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QSlider;

// The slider value bubble: a layer over the slider's window that shows the value above the thumb
// while the thumb is dragged, in the theme's indicator shape and by its show rule.
class ValueIndicator : public QWidget
{
    Q_OBJECT

public:
    // Shows the bubble for `source` pointing at `anchor` (source coordinates, top of the thumb).
    void showAt(QWidget *source, const QPointF &anchor, const QString &text);
    QString text() const { return m_text; }

    // The bubble of `window`, created on first use.
    static ValueIndicator *of(QWidget *window);

    // Whether the theme shows the indicator for a stepped (`discrete`) or continuous slider.
    static bool shows(bool discrete);

    // Gives QSlider its value bubble (MaterialStyle does this when it polishes a slider).
    static void attach(QSlider *slider);
    // How the slider's value reads in the bubble; the number by default.
    static void setFormatter(QSlider *slider, std::function<QString(int)> format);
    // The bubble currently shown for `slider`, or null.
    static ValueIndicator *shownFor(const QSlider *slider);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit ValueIndicator(QWidget *window);

    QPointF m_anchor; // in this widget's coordinates
    QString m_text;
    QPointer<QWidget> m_source;
};
