/*
 * Builds the main window around a router outlet, keeps the outlet's pages in step with the
 * router's stack, and re-themes the application when the theme controller or the system's colour
 * scheme changes. The constructor takes the router and theme controller from the service locator,
 * so both must be registered before it runs. The back shortcut and the application-wide filter for
 * the mouse's back button both end in goBack, which tries nested outlets before the root stack.
 */
#include "app/dashboard_app.h"

#include "core/localization.h"
#include "core/service_locator.h"
#include "theme/data/theme_builders.h"
#include "theme/theme_controller.h"
#include "ui/screens/screen_factory.h"
#include "ui/settings/controls/reset_settings_dialog.h"
#include "ui/shell/dashboard_screen.h"
#include "ui/shell/quick_settings/quick_settings_sheet.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QShortcut>

Q_LOGGING_CATEGORY(lcRoot, "quillary.root")

DashboardApp::DashboardApp(QWidget *parent)
    : QMainWindow(parent)
    , m_router(serviceLocator.get<AppRouter>())
    , m_controller(serviceLocator.get<ThemeController>())
    , m_outlet(new RouterOutlet(createScreen, this))
{
    qCDebug(lcRoot) << "DashboardApp built";
    setWindowTitle(QStringLiteral("Quillary"));
    setObjectName(QStringLiteral("DashboardApp"));
    setCentralWidget(m_outlet);
    // The root pages are built on every visit and have no spares: the splash page hands over once
    // per build; the dashboard frame's own outlet has spares of the content pages.
    m_outlet->setSparePageLimit(0);
    resize(1440, 900);
    setMinimumSize(360, 480);
    // Dashboard screens build their nested pages with the same factory as the root outlet.
    DashboardScreen::setPageFactory(createScreen);
    m_router.setNavigatorHost(this);
    // The frame's sheets and dialogs that come from the settings layer.
    ThemeController *controller = &m_controller;
    ShellDialogs::setQuickSettingsOpener(
        [controller](QWidget *anchor) { QuickSettingsSheet::open(anchor, *controller); });
    ShellDialogs::setResetDialog([](QWidget *anchor, std::function<void(bool)> done) {
        ResetSettingsDialog::open(anchor, std::move(done));
    });

    connect(&m_router, &AppRouter::stackChanged, this, &DashboardApp::syncWithRouter);
    // One direct call shows the router's current stack before any stackChanged signal arrives.
    syncWithRouter(AppRouter::Transition::None);

    // The platform's back action: Alt+Left, the Back key and the mouse's back button.
    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, this, &DashboardApp::goBack);
    // Installed on the whole application because a mouse release goes to the widget under the
    // cursor; eventFilter keeps only releases inside this window.
    qApp->installEventFilter(this);

    connect(&m_controller, &ThemeController::changed, this, &DashboardApp::rebuildTheme);
    // A system scheme change matters only in system mode; in light or dark mode the chosen theme
    // stays.
    connect(Theme::notifier(), &ThemeNotifier::systemSchemeChanged, this, [this] {
        if (m_controller.themeMode() == quillary::ThemeMode::system)
            rebuildTheme();
    });
    // The first theme is applied here, so rebuildCount() is 1 right after construction.
    rebuildTheme();
}

void DashboardApp::syncWithRouter(AppRouter::Transition transition)
{
    QStringList names;
    for (const AppRouter::Page &page : m_router.stack())
        names << page.name;
    m_outlet->setPages(names, transition);
    const auto &stack = m_router.stack();
    // Children are handed over only after setPages, so pageAt(i) is the page built for stack entry
    // i; pages that are not NestedRouteHost get no children.
    for (int i = 0; i < stack.size(); ++i) {
        if (auto *host = dynamic_cast<NestedRouteHost *>(m_outlet->pageAt(i)))
            host->setChildPages(stack.at(i).children, transition);
    }
}

void DashboardApp::goBack()
{
    QWidget *top = m_outlet->currentPage();
    const QList<RouterOutlet *> nested
        = top ? top->findChildren<RouterOutlet *>() : QList<RouterOutlet *>();
    // Nested outlets are tried in findChildren order and the first one that pops wins; the
    // router's stack pops only when none of them has a page to pop.
    for (RouterOutlet *outlet : nested) {
        if (outlet->popPage())
            return;
    }
    m_router.back();
}

void DashboardApp::rebuildTheme()
{
    qCDebug(lcRoot) << "DashboardApp rebuilds the themed application";
    ++m_rebuilds;
    using quillary::ThemeMode;
    const ThemeMode mode = m_controller.themeMode();
    // For example mode system with a dark system scheme gives true, mode light gives false
    // whatever the system prefers.
    m_dark = mode == ThemeMode::dark || (mode == ThemeMode::system && Theme::systemPrefersDark());
    // Both themes are built; only the one matching m_dark is applied.
    const quillary::ThemePair themes = quillary::buildThemePair(m_controller);
    Theme::setCurrent(m_dark ? themes.dark : themes.light);
}

bool DashboardApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A back-button release in another top-level window is passed on; returning true here
        // keeps the widget from handling the release as well.
        if (mouse->button() == Qt::BackButton && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == this) {
            goBack();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
