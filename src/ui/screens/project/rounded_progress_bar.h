#pragma once

#include <QColor>
#include <QWidget>

// A thin progress bar with rounded ends: `color` over the on-surface colour at 10 %.
class RoundedProgressBar : public QWidget
{
    Q_OBJECT

public:
    RoundedProgressBar(double progress, const QColor &color, int height, QWidget *parent = nullptr);

    double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress;
    QColor m_color;
};
