#pragma once

#include "ui/shell/menu/responsive_menu_items.h"
#include "ui/style/value_animator.h"

#include <QWidget>

class MenuEntryHost;
class QMenu;

// A group entry of a menu panel: a row with the group's icon, label and expand indicator that
// expands or collapses the block of its children (200 ms). In the rail the row offers the
// children in a pop-up menu beside the rail instead. The group is highlighted while one of its
// children is the panel's selection.
class MenuLeadingItem : public QWidget
{
    Q_OBJECT

public:
    MenuLeadingItem(const ResponsiveMenuItems &group, bool enabled, MenuEntryHost &host,
                    QWidget *parent = nullptr);

    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    bool isHighlighted() const;
    // Whether the children block takes room now (expanded in a panel that shows labels).
    bool showsChildren() const;

    void refresh();

    const ResponsiveMenuItems &groupEntry() const { return m_group; }
    const QList<ResponsiveMenuItems> &childEntries() const { return m_group.children; }
    // Whether the row expands and collapses (a panel with labels) rather than opening a menu.
    bool rowToggles() const;
    bool isChildChosen(int index) const;
    // The row's action (expand/collapse, or the rail's menu) and the choice of child `index`.
    void activate();
    void activateChild(int index) { chooseChild(index); }
    // The child the keyboard has made current inside the expanded group, or -1 for the row
    // itself. The arrow keys move it (see keyPressEvent); Return and Space choose it.
    int currentChild() const { return m_current; }

    // The row, and the tap area of child `index`, in widget coordinates.
    QRectF rowRect() const;
    QRectF childRect(int index) const;
    // The pop-up menu the rail offers (a new menu each call; the caller owns it).
    QMenu *buildRailMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static constexpr double kRowHeight = 50;
    double childRowHeight() const;
    double childrenHeight() const;
    int hitTest(QPointF pos) const; // -1 the row, child index, or -2 nothing
    void toggle();
    void openRailMenu();
    void chooseChild(int index);
    void setCurrent(int index);

    ResponsiveMenuItems m_group;
    bool m_enabled;
    MenuEntryHost &m_host;
    bool m_collapsed = true;
    ValueAnimator m_expand; // 0 collapsed .. 1 expanded
    ValueAnimator m_highlightLevel;
    int m_hovered = -2;
    int m_pressed = -2;
    int m_current = -1;
};
