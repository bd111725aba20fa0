#pragma once

#include "ui/style/value_animator.h"

#include <QLineEdit>

// The line edit inside a TextField: no panel of its own and a cursor in the theme's cursor
// colour (blinking at the platform's rate).
class DecoratedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DecoratedLineEdit(QWidget *parent = nullptr);

    bool cursorShown() const { return m_blinkOn; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void restartBlink();

    ValueAnimator m_blink;
    bool m_blinkOn = true;
};
