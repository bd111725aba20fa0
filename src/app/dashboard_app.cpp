#include "dashboard_app.h"

#include "dashboard_screen.h"
#include "localization.h"
#include "router_outlet.h"
#include "screen_factory.h"
#include "service_locator.h"
#include "theme_controller.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>

Q_LOGGING_CATEGORY(lcRoot, "quillary.root")

namespace {
QPalette paletteFor(bool dark)
{
    QPalette p;
    const QColor window = dark ? QColor(0xFF141218) : QColor(0xFFFEF7FF);
    const QColor text = dark ? QColor(0xFFE6E0E9) : QColor(0xFF1D1B20);
    const QColor base = dark ? QColor(0xFF211F26) : QColor(0xFFFFFFFF);
    const QColor button = dark ? QColor(0xFF2B2930) : QColor(0xFFF3EDF7);
    const QColor accent = dark ? QColor(0xFFD0BCFF) : QColor(0xFF6750A4);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, button);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, dark ? QColor(0xFF381E72) : QColor(0xFFFFFFFF));
    p.setColor(QPalette::ToolTipBase, text);
    p.setColor(QPalette::ToolTipText, window);
    p.setColor(QPalette::PlaceholderText, dark ? QColor(0xFFCAC4D0) : QColor(0xFF49454F));
    p.setColor(QPalette::Link, accent);
    return p;
}

bool systemPrefersDark()
{
    const QPalette standard = QApplication::style()->standardPalette();
    return standard.color(QPalette::Window).lightness() < 128;
}
} // namespace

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
    resize(1440, 900);
    setMinimumSize(360, 480);
    DashboardScreen::setPageFactory(createScreen);
    m_router.setNavigatorHost(this);

    connect(&m_router, &AppRouter::stackChanged, this, &DashboardApp::syncWithRouter);
    syncWithRouter(AppRouter::Transition::None);

    // The platform's back action: Alt+Left, the Back key and the mouse's back button.
    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, &m_router, &AppRouter::back);
    qApp->installEventFilter(this);

    connect(&m_controller, &ThemeController::changed, this, &DashboardApp::rebuildTheme);
    rebuildTheme();
}

void DashboardApp::syncWithRouter(AppRouter::Transition transition)
{
    QStringList names;
    for (const AppRouter::Page &page : m_router.stack())
        names << page.name;
    m_outlet->setPages(names, transition);
    const auto &stack = m_router.stack();
    for (int i = 0; i < stack.size(); ++i) {
        if (auto *host = dynamic_cast<NestedRouteHost *>(m_outlet->pageAt(i)))
            host->setChildPages(stack.at(i).children, transition);
    }
}

void DashboardApp::rebuildTheme()
{
    qCDebug(lcRoot) << "DashboardApp rebuilds the themed application";
    ++m_rebuilds;
    using quillary::ThemeMode;
    const ThemeMode mode = m_controller.themeMode();
    m_dark = mode == ThemeMode::dark || (mode == ThemeMode::system && systemPrefersDark());
    QApplication::setPalette(paletteFor(m_dark));
}

bool DashboardApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::BackButton && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == this) {
            m_router.back();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
