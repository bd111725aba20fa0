/*
 * A single-shot timer starts at construction. When it fires, handOver swaps the splash for the
 * dashboard if the splash is the current page. Otherwise it flags the missed hand-over, and
 * showEvent restarts the timer the next time the application shows the page.
 */
#include "ui/screens/splash/splash_screen.h"

#include "core/app_router.h"
#include "core/app_routes.h"
#include "core/service_locator.h"
#include "ui/widgets/material/circular_progress_indicator.h"

#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(SplashRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    auto *indicator = new CircularProgressIndicator(this);
    indicator->setStrokeWidth(2);
    layout->addWidget(indicator, 0, Qt::AlignCenter);

    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    connect(m_timer, &QTimer::timeout, this, &SplashScreen::handOver);
    m_timer->start();
}

bool SplashScreen::isWaiting() const
{
    return m_timer->isActive();
}

void SplashScreen::handOver()
{
    // Without a registered router there is nothing to hand over to: the splash stays, and the
    // timer is not restarted.
    if (!serviceLocator.isRegistered<AppRouter>())
        return;
    AppRouter &router = serviceLocator.get<AppRouter>();
    if (router.currentName() != SplashRoute().pageName) {
        // Another page lies over the splash: it is not ours to replace.
        m_missedHandOver = true;
        return;
    }
    router.replace(DashboardRoute());
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example a window being restored, so only
    // the application showing the page again counts as coming back.
    if (m_missedHandOver && !event->spontaneous()) {
        m_missedHandOver = false;
        m_timer->start();
    }
}
