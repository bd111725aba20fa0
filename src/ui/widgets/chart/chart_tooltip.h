#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>

// The tooltip of a chart: a small rounded label in the theme's inverse surface colours that a
// tap on a data point shows next to it, and that hides itself `hideAfterMs` (3000) later. The
// countdown runs on the shared animation clock.
class ChartTooltip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 3000;

    explicit ChartTooltip(QWidget *parent);

    // Shows `text` with its tip at `anchor` (parent coordinates), kept inside the parent, and
    // restarts the countdown.
    void showAt(const QPoint &anchor, const QString &text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    ValueAnimator m_countdown;
};
