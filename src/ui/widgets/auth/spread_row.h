#pragma once

#include <QWidget>

class QBoxLayout;

// Two controls at the two ends of a row (a check box at the start, a text button at the end);
// when the width does not hold both, the second goes below the first, at the start.
class SpreadRow : public QWidget
{
    Q_OBJECT

public:
    SpreadRow(QWidget *start, QWidget *end, QWidget *parent = nullptr);

    bool isStacked() const { return m_stacked; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int width);

    QWidget *m_start;
    QWidget *m_end;
    QBoxLayout *m_layout;
    bool m_stacked = false;
};
