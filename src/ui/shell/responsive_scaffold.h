#pragma once

#include "ui/shell/layout/responsive_scaffold_state.h"
#include "ui/shell/menu/responsive_menu_items.h"
#include "ui/style/value_animator.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class AppMenu;
class BodyTopInset;
class MenuDrawer;
class ScaffoldTopBar;

// The frame that places the menu beside the page: a full side menu on wide windows, a narrow
// icon rail, or nothing with a slide-in drawer instead. The side panel's width animates over
// 246 ms; the drawer button shows in the top bar once the rail has finished sliding away. The
// owner calls ownerRebuilt() whenever the window size changes. The body fills the page frame to its
// top and bottom edges with the top bar lying over it, so a translucent bar shows the page
// scrolling underneath; the page is kept clear of the bar at rest (BodyTopInset).
class ResponsiveScaffold : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString title;
        QString menuTitle;
        // Builds the block at the top of the menu list (once per menu panel).
        std::function<QWidget *()> menuHeader;
        QList<ResponsiveMenuItems> menuItems;
        QList<bool> menuItemsEnabled;
        QList<ResponsiveMenuItemIconState> menuItemsIconState;
        double railWidth = 66;
        double menuWidth = ResponsiveScaffoldState::kDefaultMenuWidth;
        double fullMenuBreakpoint = ResponsiveScaffoldState::kDefaultFullMenuBreakpoint;
    };

    explicit ResponsiveScaffold(Options options, QWidget *parent = nullptr);

    // Called with the chosen destination (after the drawer closed, when chosen there).
    void setOnSelect(std::function<void(MainMenuType)> onSelect)
    {
        m_onSelect = std::move(onSelect);
    }
    void setBody(QWidget *body);
    void setTitleTrailing(QWidget *trailing);
    void setActions(const QList<QWidget *> &actions);

    // The owner rebuilt the frame: the window size (which may hide or show the menu) and the
    // rail width it gives now.
    void ownerRebuilt(QSize windowSize, double railWidth);
    // New menu lists from the owner; per-entry lists of the wrong length are ignored.
    void setMenuItems(const QList<ResponsiveMenuItems> &items, const QList<bool> &enabled,
                      const QList<ResponsiveMenuItemIconState> &iconStates);

    const ResponsiveScaffoldState &state() const { return m_state; }
    // The side panel's width as drawn now (it animates toward state().activeMenuWidth()).
    double sidePanelWidth() const { return m_width.value(); }
    bool isAnimating() const { return m_width.isRunning(); }
    AppMenu *sideMenu() const { return m_sideMenu; }
    MenuDrawer *drawer() const { return m_drawer; }
    ScaffoldTopBar *topBar() const { return m_topBar; }
    QWidget *body() const { return m_body; }
    BodyTopInset *bodyInset() const { return m_bodyInset; }
    QWidget *edgeDragArea() const { return m_edge; }

    void openDrawer();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppMenu *createMenu();
    void applyState();
    void relayout();
    void layoutPage();
    void sidePanelMenuButton();
    void drawerMenuButton();
    void sidePanelAnimationFinished();

    Options m_options;
    ResponsiveScaffoldState m_state;
    std::function<void(MainMenuType)> m_onSelect;
    ValueAnimator m_width;
    QWidget *m_sidePanel;
    AppMenu *m_sideMenu;
    QWidget *m_page;
    ScaffoldTopBar *m_topBar;
    QWidget *m_body = nullptr;
    BodyTopInset *m_bodyInset;
    MenuDrawer *m_drawer;
    QWidget *m_edge;
    QTimer m_railReturn;
    double m_dragStartX = 0;
    bool m_ownerBuilt = false;
};
