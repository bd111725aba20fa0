/*
 * Lays out the scaffold by hand: a side panel whose width follows an animated value, the page next
 * to it with the top bar drawn over the body, a hidden edge strip, and a drawer over everything.
 * ResponsiveScaffoldState decides the widths and what is shown. Each input (an owner rebuild, a
 * menu button, the rail timer) first updates the state, then applyState() turns the state into an
 * animation target and visibility flags, and relayout() places the widgets from the current
 * animated width. createMenu() builds two AppMenu objects: the side menu, made in the constructor,
 * and the drawer's menu, made through the factory given to MenuDrawer.
 */
#include "ui/shell/responsive_scaffold.h"

#include "ui/shell/app_menu.h"
#include "ui/shell/body_top_inset.h"
#include "ui/shell/menu_drawer.h"
#include "ui/shell/scaffold_top_bar.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace quillary;

namespace {
// The side panel's surface: the navigation drawer's background, or the canvas colour.
class SidePanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        // The drawer's background colour is used only when the theme sets one; otherwise the
        // canvas colour is used.
        const QColor color = theme.drawerTheme.backgroundIsThemed
            ? theme.drawerTheme.backgroundColor.toQColor()
            : theme.canvasColor.toQColor();
        QPainter(this).fillRect(rect(), color);
    }
};

// Width of the strip at the start edge from which a drag opens the drawer.
constexpr int kEdgeDragWidth = 20;
} // namespace

ResponsiveScaffold::ResponsiveScaffold(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_state(int(m_options.menuItems.size()), m_options.railWidth, m_options.menuWidth,
              m_options.fullMenuBreakpoint)
    , m_width(m_options.menuWidth, [this] { relayout(); })
    , m_sidePanel(new SidePanel(this))
    , m_sideMenu(nullptr)
    , m_page(new QWidget(this))
    , m_topBar(new ScaffoldTopBar(m_page))
    , m_bodyInset(new BodyTopInset(this))
    , m_drawer(new MenuDrawer([this] { return createMenu(); }, this))
    , m_edge(new QWidget(this))
{
    setObjectName(QStringLiteral("responsiveScaffold"));
    m_state.adoptMenuItemsEnabled(m_options.menuItemsEnabled);
    m_state.adoptMenuItemsIconState(m_options.menuItemsIconState);
    m_width.setOnFinished([this] { sidePanelAnimationFinished(); });

    m_sidePanel->setObjectName(QStringLiteral("sidePanel"));
    // m_sideMenu is still null during this call, so createMenu() skips the drawer wiring; the
    // callbacks for the side menu are set here instead. Every later call sees a non-null
    // m_sideMenu and wires the menu for the drawer.
    m_sideMenu = createMenu();
    m_sideMenu->setParent(m_sidePanel);
    m_sideMenu->setOnMenuButton([this] { sidePanelMenuButton(); });
    m_sideMenu->setOnSelect([this](MainMenuType menu) {
        if (m_onSelect)
            m_onSelect(menu);
    });

    m_page->setObjectName(QStringLiteral("pageFrame"));
    // The bar asks for a new height (a theme change) through a layout request on the page.
    m_page->installEventFilter(this);
    m_topBar->setTitle(m_options.title);
    connect(m_topBar, &ScaffoldTopBar::drawerButtonClicked, this, &ResponsiveScaffold::openDrawer);

    m_drawer->setMenuWidth(m_options.menuWidth);
    m_edge->setObjectName(QStringLiteral("edgeDragArea"));
    // The filter turns presses and drags on this strip into a drawer drag.
    m_edge->installEventFilter(this);
    m_edge->setCursor(Qt::SizeHorCursor);
    // The strip stays hidden until applyState() finds that an edge drag opens the drawer.
    m_edge->hide();

    // After the drawer's menu button closes the drawer, the state is told once this delay has
    // passed, and the change is then applied.
    m_railReturn.setSingleShot(true);
    m_railReturn.setInterval(ResponsiveScaffoldState::kRailReturnDelayMs);
    connect(&m_railReturn, &QTimer::timeout, this, [this] {
        m_state.railReturnDelayElapsed();
        applyState();
    });
    // The width is set directly to the state's width, so the first layout does not animate from
    // menuWidth.
    m_width.setValue(m_state.activeMenuWidth());
    applyState();
}

AppMenu *ResponsiveScaffold::createMenu()
{
    AppMenu::Options menu;
    menu.title = m_options.menuTitle;
    menu.railWidth = m_state.railWidth();
    menu.menuWidth = m_options.menuWidth;
    menu.items = m_options.menuItems;
    menu.itemsEnabled = m_state.menuItemsEnabled();
    menu.headerFactory = m_options.menuHeader;
    auto *appMenu = new AppMenu(std::move(menu));
    if (m_sideMenu) {
        // The drawer's menu: its button and its choices close the drawer first.
        appMenu->setOnMenuButton([this] { drawerMenuButton(); });
        appMenu->setOnSelect([this](MainMenuType menu) {
            m_drawer->close();
            if (m_onSelect)
                m_onSelect(menu);
        });
    }
    return appMenu;
}

void ResponsiveScaffold::setBody(QWidget *body)
{
    // The old body is deleted later; a null body only clears the page.
    if (m_body)
        m_body->deleteLater();
    m_body = body;
    if (body) {
        body->setParent(m_page);
        body->show();
    }
    m_bodyInset->setBody(body);
    layoutPage();
}

void ResponsiveScaffold::setTitleTrailing(QWidget *trailing)
{
    m_topBar->setTrailing(trailing);
}

void ResponsiveScaffold::setActions(const QList<QWidget *> &actions)
{
    m_topBar->setActions(actions);
}

void ResponsiveScaffold::ownerRebuilt(QSize windowSize, double railWidth)
{
    m_state.ownerRebuilt(QSizeF(windowSize), railWidth);
    m_sideMenu->setRailWidth(m_state.railWidth());
    // The first build shows the menu as it is; later ones animate.
    if (!m_ownerBuilt) {
        m_ownerBuilt = true;
        // setValue jumps straight to the width without animating; the applyState() below then
        // finds nothing left to animate.
        m_width.setValue(m_state.activeMenuWidth());
    }
    applyState();
}

void ResponsiveScaffold::setMenuItems(const QList<ResponsiveMenuItems> &items,
                                      const QList<bool> &enabled,
                                      const QList<ResponsiveMenuItemIconState> &iconStates)
{
    // Storing the items in the options means any menu built later by createMenu() uses them. Only
    // the side menu is updated directly.
    m_options.menuItems = items;
    m_state.adoptMenuItemsEnabled(enabled);
    m_state.adoptMenuItemsIconState(iconStates);
    m_sideMenu->setMenuItems(items, m_state.menuItemsEnabled());
}

void ResponsiveScaffold::applyState()
{
    const double target = m_state.activeMenuWidth();
    // A new animation starts when the target changes, or when no animation is running but the
    // width is not at the target; a running animation toward the same target is not restarted. For
    // example, with the target 66 unchanged and a stopped width of 250, it animates to 66.
    if (target != m_width.target() || (!m_width.isRunning() && m_width.value() != target))
        m_width.animateTo(target, ResponsiveScaffoldState::kMenuWidthAnimationMs,
                          QEasingCurve::InOutCubic);
    m_topBar->setTitleVisible(m_state.showsTitle());
    m_topBar->setDrawerButtonVisible(m_state.showsDrawerButton());
    m_edge->setVisible(m_state.edgeDragOpensDrawer());
    // When no edge drag opens the drawer and a side menu is shown, an open drawer is closed.
    if (!m_state.edgeDragOpensDrawer() && !m_state.menuHidden() && m_drawer->isOpen())
        m_drawer->close();
    relayout();
}

void ResponsiveScaffold::sidePanelAnimationFinished()
{
    m_state.sidePanelAnimationFinished();
    // Only the drawer button is updated here, so the button appears once the side panel has
    // finished its animation and not while the rail is still sliding.
    m_topBar->setDrawerButtonVisible(m_state.showsDrawerButton());
}

void ResponsiveScaffold::sidePanelMenuButton()
{
    m_state.sidePanelMenuButtonPressed();
    applyState();
}

void ResponsiveScaffold::drawerMenuButton()
{
    m_drawer->close();
    m_railReturn.start();
}

void ResponsiveScaffold::openDrawer()
{
    // The drawer is sized to cover the whole scaffold before it opens.
    m_drawer->setGeometry(rect());
    m_drawer->open();
}

void ResponsiveScaffold::relayout()
{
    const int w = width();
    const int h = height();
    // The panel width is clamped to 0..menuWidth and rounded; for example, an animated value of
    // 123.6 gives 124.
    const int side = int(std::round(std::clamp(m_width.value(), 0.0, m_options.menuWidth)));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In right-to-left layouts the panel sits at the right edge; for example, w = 1000 and side =
    // 250 give x = 750.
    m_sidePanel->setGeometry(rtl ? w - side : 0, 0, side, h);
    m_sidePanel->setVisible(side > 0);
    m_sideMenu->setGeometry(0, 0, side, h);
    // The menu is given the unclamped animated width, while its geometry uses the rounded width.
    m_sideMenu->setAvailableWidth(m_width.value());
    // The page takes the rest of the width and is never given a negative width.
    m_page->setGeometry(rtl ? 0 : side, 0, std::max(0, w - side), h);
    layoutPage();
    // The strip is kEdgeDragWidth (20) pixels wide and sits on the start edge: the left edge, or
    // the right edge in right-to-left layouts.
    m_edge->setGeometry(rtl ? w - kEdgeDragWidth : 0, 0, kEdgeDragWidth, h);
    if (m_edge->isVisible())
        m_edge->raise();
    // An open drawer is kept covering the new size and above the rest.
    if (m_drawer->isVisible()) {
        m_drawer->setGeometry(rect());
        m_drawer->raise();
    }
}

void ResponsiveScaffold::layoutPage()
{
    // The body fills the whole page, and the bar lies over its top; the bar's height is passed to
    // BodyTopInset as the inset.
    const QRect page = m_page->rect();
    const int bar = m_topBar->sizeHint().height();
    if (m_body)
        m_body->setGeometry(page);
    m_topBar->setGeometry(0, 0, page.width(), bar);
    // Raising the bar keeps it drawn over the body that shares its area.
    m_topBar->raise();
    m_bodyInset->setInset(bar);
}

void ResponsiveScaffold::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ResponsiveScaffold::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

bool ResponsiveScaffold::eventFilter(QObject *watched, QEvent *event)
{
    // A layout request on the page (the bar's new height) lays out the page again, and the event
    // is still passed on.
    if (watched == m_page) {
        if (event->type() == QEvent::LayoutRequest)
            layoutPage();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_edge)
        return QWidget::eventFilter(watched, event);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press records where the drag starts in scene coordinates and places the drawer at
        // position 0.
        m_dragStartX = static_cast<QMouseEvent *>(event)->scenePosition().x();
        m_drawer->setGeometry(rect());
        m_drawer->dragTo(0);
        return true;
    case QEvent::MouseMove: {
        const double x = static_cast<QMouseEvent *>(event)->scenePosition().x();
        // The distance is measured toward the inside of the window, so in right-to-left layouts a
        // move to the left counts as positive.
        const double travelled = rtl ? m_dragStartX - x : x - m_dragStartX;
        // The drawer's position is the fraction of the menu width dragged; for example, 150 px
        // with a menu width of 300 gives 0.5.
        m_drawer->dragTo(travelled / m_options.menuWidth);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_drawer->endDrag(false);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
