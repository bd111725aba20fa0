#pragma once

#include "ui/shell/menu/responsive_menu_items.h"
#include "ui/style/value_animator.h"

#include <QWidget>

class MenuEntryHost;
class MenuLeadingItem;

// One top-level entry of a menu panel: its section title (only when the panel shows labels)
// with the divider above the entry, then either a leaf row (icon cell and label on a rounded
// surface that fills when selected) or, for a group, a MenuLeadingItem.
class MenuItemView : public QWidget
{
    Q_OBJECT

public:
    MenuItemView(const ResponsiveMenuItems &entry, bool enabled, MenuEntryHost &host,
                 QWidget *parent = nullptr);

    const ResponsiveMenuItems &entry() const { return m_entry; }
    bool isEntryEnabled() const { return m_enabled; }
    // The group view of a group entry, else null.
    MenuLeadingItem *group() const { return m_group; }

    // The panel's width or selection changed.
    void refresh();

    // Whether this leaf is the panel's selection, and choosing it (as a click does).
    bool isChosen() const { return isSelected(); }
    void activate() { choose(); }

    // The leaf's surface in widget coordinates (empty for groups and below 4 wide).
    QRectF leafRowRect() const;
    // Where the section title is drawn, in widget coordinates (empty while it is not shown).
    QRectF sectionTitleRect() const;
    // The label the leaf's icon cell shows as tooltip now (empty when none).
    QString toolTipText() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    double sectionHeight() const;
    QRectF leafRowLtr() const;
    bool isSelected() const;
    void choose();

    ResponsiveMenuItems m_entry;
    bool m_enabled;
    MenuEntryHost &m_host;
    MenuLeadingItem *m_group = nullptr;
    ValueAnimator m_selectedLevel;
    bool m_hovered = false;
    bool m_pressed = false;
};
