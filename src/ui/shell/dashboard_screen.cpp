/*
 * Assembles the dashboard shell: a ResponsiveScaffold holding the main menu, a RouterOutlet body
 * whose pages come from one process-wide factory, a title-trailing row with the grid menu and
 * search bar, and the top-bar actions. The scaffold's menu and the search bar each have their own
 * MainMenuController, and both send reset requests to the same confirmation dialog.
 * WindowSizeWatcher reports window sizes to rebuild, which picks the frame metrics and which parts
 * of the bar show. Choosing a language starts a single-shot timer that rebuilds the menu lists and
 * pushes them into the scaffold.
 */
#include "ui/shell/dashboard_screen.h"

#include "core/app_routes.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/shell/app_search_bar.h"
#include "ui/shell/appbar_menu_botton_widget.h"
#include "ui/shell/appbar_notification_drop_down_widget.h"
#include "ui/shell/language_menu_button.h"
#include "ui/shell/menu/main_menu_controller.h"
#include "ui/shell/menu/main_menu_tree.h"
#include "ui/shell/menu_user_block.h"
#include "ui/shell/overflow_menu_button.h"
#include "ui/shell/profile_menu_button.h"
#include "ui/shell/responsive_scaffold.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/theme_mode_button.h"
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// A function-local static shared by every DashboardScreen; setPageFactory replaces it, and it
// stays empty until then.
RouterOutlet::Factory &pageFactory()
{
    static RouterOutlet::Factory factory;
    return factory;
}

const QString kTitle = QStringLiteral("Quillary");
} // namespace

void DashboardScreen::setPageFactory(RouterOutlet::Factory factory)
{
    pageFactory() = std::move(factory);
}

// The outlet's factory looks up pageFactory() at each call, not at construction, so a factory set
// later still applies; with none set, each page is a plain empty QWidget.
DashboardScreen::DashboardScreen(QWidget *parent)
    : QWidget(parent)
    , m_menuController(new MainMenuController(this))
    , m_outlet(new RouterOutlet(
          [](const QString &name) { return pageFactory() ? pageFactory()(name) : new QWidget; }))
{
    setObjectName(DashboardRoute().pageName);
    // This must run before options.menuItems copies m_mainMenuList, or the scaffold would start
    // with empty lists.
    updateMenuLists();
    listenForReset(m_menuController);

    ResponsiveScaffold::Options options;
    options.title = kTitle;
    options.menuTitle = kTitle;
    options.menuHeader = [this] {
        auto *block = new MenuUserBlock;
        connect(block, &MenuUserBlock::quickSettingsRequested, this,
                &DashboardScreen::requestQuickSettings);
        return block;
    };
    options.menuItems = m_mainMenuList;
    options.menuItemsEnabled = m_menuItemsEnabled;
    options.railWidth = DashboardFrameMetrics::railWidth;
    options.menuWidth = DashboardFrameMetrics::menuWidth;
    m_scaffold = new ResponsiveScaffold(std::move(options), this);
    // Menu picks in the scaffold go only to m_menuController, never to the search bar's
    // controller.
    m_scaffold->setOnSelect([this](MainMenuType menu) { m_menuController->select(menu); });
    m_outlet->setObjectName(QStringLiteral("dashboardOutlet"));
    m_scaffold->setBody(m_outlet);

    // After the title on wide windows: the grid menu button and the search field.
    m_searchRow = new QWidget;
    m_searchRow->setObjectName(QStringLiteral("topBarSearchRow"));
    auto *row = new QHBoxLayout(m_searchRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_gridMenu = new AppbarMenuBottonWidget(m_searchRow);
    row->addWidget(m_gridMenu);
    // This call replaces the zero margins set above, so the row ends with 8 on its left; the
    // spacing below adds another 8 between the grid button and the search bar.
    row->setContentsMargins(8, 0, 0, 0);
    row->addSpacing(8);
    // The search bar gets its own controller, so its selections do not pass through the scaffold's
    // controller; it is still hooked up to the same reset dialog.
    auto *searchController = new MainMenuController;
    listenForReset(searchController);
    m_searchBar = new AppSearchBar(searchController, m_searchRow);
    m_searchBar->setFixedWidth(int(DashboardFrameMetrics::searchFieldWidth));
    row->addWidget(m_searchBar);
    m_scaffold->setTitleTrailing(m_searchRow);

    ThemeController &controller = serviceLocator.get<ThemeController>();
    m_language = new LanguageMenuButton;
    connect(m_language, &LanguageMenuButton::languageChosen, this,
            [this] { m_menuRefresh.start(); });
    m_notifications = new AppbarNotificationDropDownWidget;
    m_themeMode = new ThemeModeButton(controller);
    m_profile = new ProfileMenuButton(controller);
    m_overflow = new OverflowMenuButton(serviceLocator.get<AppRouter>(), controller);
    connect(m_overflow, &OverflowMenuButton::quickSettingsRequested, this,
            &DashboardScreen::requestQuickSettings);
    m_scaffold->setActions({m_language, m_notifications, m_themeMode, m_profile, m_overflow});

    m_menuRefresh.setSingleShot(true);
    m_menuRefresh.setInterval(kMenuRefreshDelayMs);
    connect(&m_menuRefresh, &QTimer::timeout, this, [this] {
        updateMenuLists();
        m_scaffold->setMenuItems(m_mainMenuList, m_menuItemsEnabled, {});
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    // The frame is built for its window once it has one (joining the page stack, or shown).
    m_watcher = new WindowSizeWatcher(this);
    connect(m_watcher, &WindowSizeWatcher::windowResized, this, &DashboardScreen::rebuild);
}

void DashboardScreen::updateMenuLists()
{
    m_mainMenuList = mainMenuTree();
    m_menuItemsEnabled = QList<bool>(m_mainMenuList.size(), true);
}

void DashboardScreen::rebuild(QSize windowSize)
{
    // showsSearchField shows or hides the whole search row, and the profile and overflow buttons
    // are set from the same flag, so exactly one of them is visible.
    m_metrics = DashboardFrameMetrics::forWindow(windowSize.width(), windowSize.height());
    m_searchRow->setVisible(m_metrics.showsSearchField);
    m_profile->setVisible(!m_metrics.showsOverflowMenu);
    m_overflow->setVisible(m_metrics.showsOverflowMenu);
    m_scaffold->ownerRebuilt(windowSize, m_metrics.railWidthInEffect);
}

void DashboardScreen::requestQuickSettings()
{
    // Listeners receive the signal before the dialog opens.
    emit quickSettingsRequested();
    ShellDialogs::openQuickSettings(this);
}

void DashboardScreen::listenForReset(MainMenuController *controller)
{
    connect(controller, &MainMenuController::resetRequested, this, [this, controller] {
        // If the controller is destroyed before the dialog's callback runs, the guard reads null
        // and the confirmed reset is skipped instead of calling into a deleted object.
        QPointer<MainMenuController> guard(controller);
        ShellDialogs::showResetDialog(this, [guard](bool reset) {
            if (reset && guard)
                guard->confirmReset();
        });
    });
}

void DashboardScreen::setChildPages(const QStringList &names, AppRouter::Transition transition)
{
    m_outlet->setPages(names, transition);
}
