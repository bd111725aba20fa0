/*
 * Holds the mobile and desktop widgets in a stacked layout and shows one of them by passing the
 * window width to Breakpoints::isDesktopWindow. A WindowSizeWatcher child reports window resizes.
 * The first choice is made in the constructor from the watcher's current size, so the right child
 * shows before any resize.
 */
#include "ui/widgets/responsive/app_responsive.h"

#include "core/breakpoints.h"
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QStackedLayout>

AppResponsive::AppResponsive(QWidget *mobile, QWidget *desktop, QWidget *parent)
    : QWidget(parent)
    , m_mobile(mobile)
    , m_desktop(desktop)
    , m_stack(new QStackedLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The stacked layout reparents both widgets to this one.
    m_stack->addWidget(mobile);
    m_stack->addWidget(desktop);
    auto *watcher = new WindowSizeWatcher(this);
    connect(watcher, &WindowSizeWatcher::windowResized, this, &AppResponsive::choose);
    choose(watcher->windowSize());
}

bool AppResponsive::isDesktop(const QWidget *widget)
{
    // Reads the top-level window's width, not the width of the widget itself.
    return Breakpoints::isDesktopWindow(widget->window()->width());
}

QWidget *AppResponsive::current() const
{
    return m_stack->currentWidget();
}

void AppResponsive::choose(QSize windowSize)
{
    m_stack->setCurrentWidget(Breakpoints::isDesktopWindow(windowSize.width()) ? m_desktop
                                                                               : m_mobile);
}
