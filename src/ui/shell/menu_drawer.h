#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>
#include <functional>

class AppMenu;

// The modal drawer of the responsive frame: a scrim over the frame and a panel exactly
// `menuWidth` wide that slides in from the start edge. Its menu is built afresh on every
// opening. A tap on the scrim or Esc closes it; it can follow a drag from the edge.
class MenuDrawer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSlideMs = 250;

    MenuDrawer(std::function<AppMenu *()> menuFactory, QWidget *parent);

    void setMenuWidth(double width) { m_menuWidth = width; }
    void open();
    void close();
    bool isOpen() const { return m_open; }
    // The menu inside while the drawer is shown, else null.
    AppMenu *menu() const { return m_menu; }

    // An edge drag: the share of the panel shown (0..1) follows the finger; at the end the
    // drawer opens when more than half shows (or on a fling toward the end), else closes.
    void dragTo(double shown);
    void endDrag(bool flingOpen);

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensureShown();
    void place();
    void finished();

    std::function<AppMenu *()> m_menuFactory;
    double m_menuWidth = 280;
    AppMenu *m_menu = nullptr;
    ValueAnimator m_position; // 0 hidden .. 1 fully open
    bool m_open = false;
};
