#pragma once

#include <QWidget>

class CircularProgressIndicator;
class QProgressBar;
class QToolButton;

// A play/pause button over a circular and a linear progress indicator: playing runs them
// (indeterminate), pausing stops them at a fixed value.
class ProgressIndicatorShowcase : public QWidget
{
public:
    explicit ProgressIndicatorShowcase(QWidget *parent = nullptr);

    QToolButton *playButton() const { return m_play; }
    CircularProgressIndicator *circular() const { return m_circular; }
    QProgressBar *linear() const { return m_linear; }

private:
    void setRunning(bool running);

    QToolButton *m_play;
    CircularProgressIndicator *m_circular;
    QProgressBar *m_linear;
};
