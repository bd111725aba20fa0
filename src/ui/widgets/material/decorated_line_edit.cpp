/*
 * Draws a QLineEdit's text cursor itself so that it can take the theme's cursor colour. A
 * ValueAnimator runs from 0 to 1 over the platform's flash time. The cursor shows in the first
 * half of each run, and a finished run starts another while the field has focus. Focus changes and
 * cursor moves reset m_blinkOn, which paintEvent reads to draw a 2-pixel bar.
 */
#include "ui/widgets/material/decorated_line_edit.h"

#include "ui/style/theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>

DecoratedLineEdit::DecoratedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setProperty("materialBare", true);
    setProperty("materialOwnCursor", true);
    setFrame(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // The style hides the built-in cursor of line edits that draw their own; let it re-read.
    QEvent styleChange(QEvent::StyleChange);
    changeEvent(&styleChange);
    m_blink.setOnFrame([this] {
        // Repaints only when the value crosses the halfway point, not on every frame.
        const bool on = m_blink.value() < 0.5;
        if (on != m_blinkOn) {
            m_blinkOn = on;
            update();
        }
    });
    m_blink.setOnFinished([this] {
        if (hasFocus())
            restartBlink();
    });
    // Moving the cursor restarts the cycle, so the cursor is visible right after typing or
    // clicking.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            restartBlink();
    });
}

void DecoratedLineEdit::restartBlink()
{
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    m_blinkOn = true;
    // A flash time of zero or less means no blinking: the cursor stays on and no animation runs.
    if (flash > 0)
        m_blink.run(0.0, 1.0, flash, QEasingCurve::Linear);
    update();
}

void DecoratedLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    restartBlink();
}

void DecoratedLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    m_blinkOn = false;
    update();
}

void DecoratedLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus() || !m_blinkOn || isReadOnly())
        return;
    const QRect r = cursorRect();
    QPainter painter(this);
    // The bar is 2 pixels wide, centred on the cursor rect, and one font line tall.
    const qreal x = r.center().x() + 0.5;
    const int line = fontMetrics().height();
    const qreal top = r.center().y() - line / 2.0;
    painter.fillRect(QRectF(x - 1, top, 2, line),
                     Theme::current().textSelectionTheme.cursorColor.toQColor());
}
