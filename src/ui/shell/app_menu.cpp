/*
 * Builds a side menu panel: a header bar with a menu button and title, over a scroll area whose
 * list holds an optional header block, one MenuItemView per item, a divider and a stretch. The
 * panel's own children are placed by hand in relayout, and every change of width, rail width,
 * items or theme goes through relayout and then refreshEntries so each view redraws against the
 * new metrics and highlight. Entry views read metrics and highlight back through the MenuEntryHost
 * interface and report a choice through chooseEntry, which records the highlight before the select
 * callback runs.
 */
#include "ui/shell/app_menu.h"

#include "theme/data/colors_are_close.h"
#include "ui/shell/menu_entry_accessible.h"
#include "ui/shell/menu_item_view.h"
#include "ui/shell/menu_tree_list.h"
#include "ui/shell/themed_divider.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace quillary;

AppMenu::AppMenu(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_width(m_options.menuWidth)
    , m_headerBar(new QWidget(this))
    , m_menuButton(new QToolButton(m_headerBar))
    , m_title(new QLabel(m_options.title, m_headerBar))
    , m_scroll(new QScrollArea(this))
    , m_list(new MenuTreeList(*this))
    , m_listLayout(new QVBoxLayout(m_list))
{
    setObjectName(QStringLiteral("appMenu"));
    MenuEntryAccessible::install(); // the list is the entries' tree
    m_list->setObjectName(QStringLiteral("menuTree"));
    m_menuButton->setObjectName(QStringLiteral("menuHeaderButton"));
    m_menuButton->setIcon(MaterialIcon::icon(QStringLiteral("menu")));
    m_menuButton->setIconSize(QSize(24, 24));
    CatalogueName::setName(m_menuButton, QStringLiteral("a11y.common.menu"));
    // The callback is looked up at click time, so setOnMenuButton may be called after
    // construction.
    connect(m_menuButton, &QToolButton::clicked, this, [this] {
        if (m_onMenuButton)
            m_onMenuButton();
    });
    m_title->setObjectName(QStringLiteral("menuTitle"));
    m_title->setTextFormat(Qt::PlainText);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_scroll->setWidget(m_list);
    m_list->setAutoFillBackground(false); // setWidget turns it on; the panel shows through

    // The header block is built once and survives every rebuild; rebuildEntries takes it out of
    // the layout without deleting it.
    if (m_options.headerFactory) {
        m_header = m_options.headerFactory();
        m_header->setParent(m_list);
    }
    rebuildEntries();
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &AppMenu::applyTheme);
    applyTheme();
}

QString AppMenu::title() const
{
    return m_title->text();
}

double AppMenu::headerHeight() const
{
    const double h = Theme::current().appBarTheme.toolbarHeight;
    // A theme with no positive toolbar height, e.g. 0, gives a 56-high header.
    return h > 0 ? h : 56;
}

MenuEntryMetrics AppMenu::entryMetrics() const
{
    return MenuEntryMetrics::of(m_width, m_options.railWidth);
}

void AppMenu::chooseEntry(MainMenuType menu)
{
    // Recorded and refreshed first, so views show the new highlight even if the select callback
    // changes the panel.
    m_highlight.record(menu);
    refreshEntries();
    if (m_onSelect)
        m_onSelect(menu);
}

void AppMenu::setAvailableWidth(double width)
{
    // Exact comparison: an unchanged width skips the relayout and the refresh of every view.
    if (width == m_width)
        return;
    m_width = width;
    relayout();
    refreshEntries();
}

void AppMenu::setRailWidth(double railWidth)
{
    if (railWidth == m_options.railWidth)
        return;
    m_options.railWidth = railWidth;
    relayout();
    refreshEntries();
}

void AppMenu::setMenuItems(const QList<ResponsiveMenuItems> &items, const QList<bool> &enabled)
{
    m_options.items = items;
    m_options.itemsEnabled = enabled;
    rebuildEntries();
}

void AppMenu::setItemsEnabled(const QList<bool> &enabled)
{
    // An equal list skips the rebuild, which would delete and recreate every entry view.
    if (enabled == m_options.itemsEnabled)
        return;
    m_options.itemsEnabled = enabled;
    rebuildEntries();
}

MenuItemView *AppMenu::entryView(const QString &name) const
{
    for (MenuItemView *view : m_entries) {
        if (view->entry().name == name)
            return view;
    }
    return nullptr;
}

void AppMenu::rebuildEntries()
{
    // Empties the layout: old views and the divider are deleted later, the header block is kept to
    // be re-added first.
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        if (QWidget *w = item->widget(); w && w != m_header)
            w->deleteLater();
        delete item;
    }
    m_entries.clear();
    if (m_header)
        m_listLayout->addWidget(m_header);
    for (int i = 0; i < m_options.items.size(); ++i) {
        // Missing flags count as enabled: three items with a one-flag list leave items two and
        // three enabled.
        const bool enabled = m_options.itemsEnabled.value(i, true);
        auto *view = new MenuItemView(m_options.items.at(i), enabled, *this, m_list);
        m_entries << view;
        m_listLayout->addWidget(view);
    }
    m_listLayout->addWidget(new ThemedDivider(m_list));
    m_listLayout->addStretch(1);
    relayout();
    refreshEntries();
}

void AppMenu::refreshEntries()
{
    if (m_header)
        m_header->setVisible(entryMetrics().showsMenuHeader());
    for (MenuItemView *view : m_entries)
        view->refresh();
}

void AppMenu::relayout()
{
    const double rail = m_options.railWidth;
    const int w = int(std::round(m_width));
    const int headerH = int(headerHeight());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The header bar keeps the full menu's layout and is cut off by the panel.
    const int barWidth = std::max(w, int(m_options.menuWidth));
    // In right-to-left with a 66 rail and a 280 menu, the bar starts at 66 - 280 = -214, so only
    // its 66-wide end, the button cell, shows in the panel.
    m_headerBar->setGeometry(rtl ? w - barWidth : 0, 0, barWidth, headerH);
    // Square button no larger than the rail or header: rail 66 and header 56 give a 56 button at x
    // (66 - 56) / 2 = 5, y 0.
    const int button = std::min(int(rail), headerH);
    const int cellStart = rtl ? barWidth - int(rail) : 0;
    m_menuButton->setGeometry(cellStart + (int(rail) - button) / 2, (headerH - button) / 2, button,
                              button);
    const int titleStart = int(rail);
    // For a 280 bar and 66 rail the title is 280 - 66 - 8 = 206 wide; clamped at 0 for narrow
    // bars.
    const int titleWidth = std::max(0, barWidth - titleStart - 8);
    m_title->setGeometry(rtl ? barWidth - titleStart - titleWidth : titleStart, 0, titleWidth,
                         headerH);
    m_title->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute
                          | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    // The list: as wide as the panel less its end border; laid out at the full width while
    // labels show, so the animation cuts it off.
    const int listWidth = std::max(0, w - 1);
    // One pixel short of the panel, leaving the column where paintEvent draws the end border; in
    // right-to-left that column is x 0, hence the start at 1.
    m_scroll->setGeometry(rtl ? 1 : 0, headerH, listWidth, std::max(0, height() - headerH));
    const bool wide = entryMetrics().isWide();
    // The rail has no room for a scroll bar; it scrolls by wheel and keyboard.
    m_scroll->setVerticalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // While wide the list is pinned to menuWidth - 1 (279 for 280), so a narrowing panel cuts it
    // off; on the rail it follows the list width down to 0.
    m_list->setMinimumWidth(wide ? int(m_options.menuWidth) - 1 : 0);
    m_list->setMaximumWidth(wide ? int(m_options.menuWidth) - 1 : listWidth);
    update();
}

void AppMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After the base handler, since the scroll area's height comes from the new height().
    relayout();
}

void AppMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

void AppMenu::applyTheme()
{
    const ThemeData &theme = Theme::current();
    const AppBarThemeData &bar = theme.appBarTheme;
    m_title->setFont(PaintUtil::font(TextStyleRole::titleLarge));
    QPalette p = m_title->palette();
    p.setColor(QPalette::WindowText, bar.foregroundColor.toQColor());
    m_title->setPalette(p);
    // A new icon asks for a new layout: made only when its colour changed.
    if (bar.iconColor.toQColor() != m_menuIconColor) {
        m_menuIconColor = bar.iconColor.toQColor();
        m_menuButton->setIcon(MaterialIcon::icon(QStringLiteral("menu"),
                                                 MaterialIcon::Variant::filled, m_menuIconColor));
    }
    // The header height can change with the theme, so the geometry is recomputed.
    relayout();
}

void AppMenu::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    const int headerH = int(headerHeight());
    // The header background is painted on the panel itself across its full width; the header bar
    // widget draws no background.
    painter.fillRect(QRect(0, 0, width(), headerH), theme.appBarTheme.backgroundColor.toQColor());
    // The end border shows only where the menu would not stand out from the page.
    const bool close = colorsAreClose(theme.canvasColor, theme.scaffoldBackgroundColor,
                                      !theme.colorScheme.isDark());
    // The border is a one-pixel column from the header down, at the end edge: x width - 1
    // left-to-right, x 0 right-to-left.
    if (close) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        painter.fillRect(QRect(rtl ? 0 : width() - 1, headerH, 1, height() - headerH),
                         theme.dividerColor.toQColor());
    }
}
