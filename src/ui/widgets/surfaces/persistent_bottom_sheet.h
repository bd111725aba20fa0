#pragma once

#include "ui/style/value_animator.h"

#include <QObject>

class BottomSheet;
class QWidget;

// Shows a bottom sheet at the bottom of a page without a scrim: the page stays usable. The sheet
// slides up, follows the page's size and closes by its handle (tap or drag down) or Esc. A page
// shows one persistent sheet at a time: a new one replaces the one shown.
class PersistentBottomSheet : public QObject
{
    Q_OBJECT

public:
    // Shows `sheet` on `page` (the sheet is taken over).
    static PersistentBottomSheet *show(QWidget *page, BottomSheet *sheet);
    // The sheet shown on `page`, or null.
    static PersistentBottomSheet *of(const QWidget *page);

    BottomSheet *sheet() const { return m_sheet; }
    void dismiss();
    bool isClosing() const { return m_closing; }

    static constexpr int kMaxWidth = 640;

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PersistentBottomSheet(QWidget *page, BottomSheet *sheet);
    void place();

    QWidget *m_page;
    BottomSheet *m_sheet;
    ValueAnimator m_shown;
    bool m_closing = false;
};
