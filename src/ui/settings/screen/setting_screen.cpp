#include "setting_screen.h"

#include "breakpoints.h"
#include "service_locator.h"
#include "setting_inside_widget.h"
#include "theme_controller.h"

#include <QResizeEvent>
#include <QVBoxLayout>

SettingScreen::SettingScreen(QWidget *parent)
    : SettingScreen(serviceLocator.get<ThemeController>(), parent)
{ }

SettingScreen::SettingScreen(ThemeController &controller, QWidget *parent)
    : QWidget(parent)
    , m_inside(new SettingInsideWidget(controller, ScreenType::desktop, this))
{
    setObjectName(QStringLiteral("SettingRoute"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inside);
}

void SettingScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const ScreenType type = screenTypeOf(event->size().width());
    if (type != m_inside->screenType())
        m_inside->setScreenType(type);
    m_inside->setPagePadding(int(Breakpoints::pagePadding(window()->width())));
}
