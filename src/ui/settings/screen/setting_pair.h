#pragma once

#include <QWidget>

class ListTileReveal;
class QBoxLayout;

// Two settings rows side by side with equal widths from 550 available pixels on, stacked below.
// The rows stay the same widgets when the arrangement flips (their open help stays open). Side
// by side, the first row takes the start tile padding and the second the end tile padding.
class SettingPair : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBreakpoint = 550;

    SettingPair(QWidget *first, QWidget *second, QWidget *parent = nullptr);

    bool isSplit() const { return m_split; }
    QWidget *first() const { return m_first; }
    QWidget *second() const { return m_second; }

    // Applies the paddings for the current arrangement and theme.
    void applyPadding();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(bool split);

    QWidget *m_first;
    QWidget *m_second;
    QBoxLayout *m_layout;
    bool m_split = false;
};
