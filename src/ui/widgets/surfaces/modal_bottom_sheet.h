#pragma once

#include "ui/style/value_animator.h"

#include <QPointer>
#include <QWidget>

class BottomSheet;

// Shows a bottom sheet modally over a window: a scrim covers the window, the sheet slides up
// from the bottom (at most 640 wide, centred, at most 9/16 of the window high) and keeps the
// keyboard focus. It closes by the sheet's handle (tap or drag down), by a tap on the scrim and
// by Esc; then it slides away and deletes itself and the sheet.
class ModalBottomSheet : public QWidget
{
    Q_OBJECT

public:
    // Opens `sheet` over the window of `anchor` (the sheet is taken over).
    static ModalBottomSheet *open(QWidget *anchor, BottomSheet *sheet);

    BottomSheet *sheet() const { return m_sheet; }
    // Starts closing (no effect when already closing).
    void dismiss();
    bool isClosing() const { return m_closing; }

    static constexpr int kMaxWidth = 640;
    static constexpr int kEnterMs = 250;
    static constexpr int kExitMs = 200;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ModalBottomSheet(QWidget *window, BottomSheet *sheet);
    void place();

    BottomSheet *m_sheet;
    QPointer<QWidget> m_previousFocus;
    ValueAnimator m_shown; // 0 hidden .. 1 fully up
    bool m_closing = false;
};
