#pragma once

#include "ui/style/value_animator.h"

#include <QAbstractButton>

// The notification drop-down's anchor: the notifications icon with a round badge at its top
// end showing the count; the badge turns once when it is first shown.
class NotificationBell : public QAbstractButton
{
    Q_OBJECT

public:
    explicit NotificationBell(int count, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    double badgeTurn() const { return m_turn.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_count;
    bool m_turned = false;
    ValueAnimator m_turn;
};
