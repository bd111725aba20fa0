/*
 * Hosts SettingInsideWidget in a margin-free layout. It keeps the inside widget's screen type in
 * step with this widget's width and its page padding in step with the window's width. Pending
 * SettingReveal requests go to the inside widget's search when the screen is shown, or at once if
 * a request arrives while it is already visible.
 */
#include "ui/settings/screen/setting_screen.h"

#include "core/app_routes.h"
#include "core/breakpoints.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/settings/screen/setting_inside_widget.h"
#include "ui/settings/screen/setting_reveal.h"
#include "ui/settings/screen/setting_search.h"

#include <QResizeEvent>
#include <QVBoxLayout>

SettingScreen::SettingScreen(QWidget *parent)
    : SettingScreen(serviceLocator.get<ThemeController>(), parent)
{ }

SettingScreen::SettingScreen(ThemeController &controller, QWidget *parent)
    : QWidget(parent)
    , m_inside(new SettingInsideWidget(controller, ScreenType::desktop, this))
{
    setObjectName(SettingRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inside);
    // A hidden screen ignores the signal; the request stays pending until showEvent takes it.
    connect(&SettingReveal::instance(), &SettingReveal::requested, this, [this] {
        if (isVisible())
            takeReveal();
    });
}

void SettingScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    takeReveal();
}

void SettingScreen::takeReveal()
{
    const QString row = SettingReveal::instance().take();
    if (!row.isEmpty())
        m_inside->search()->reveal(row);
}

void SettingScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The screen type comes from this widget's own width, but the padding comes from the whole
    // window's width.
    const ScreenType type = screenTypeOf(event->size().width());
    if (type != m_inside->screenType())
        m_inside->setScreenType(type);
    m_inside->setPagePadding(int(Breakpoints::pagePadding(window()->width())));
}
