/*
 * Hosts the dashboard content as its only child, edge to edge, and keeps the content's page
 * padding and screen type in step with its own width. Resize and show both re-measure, since the
 * width at construction may not be the final one.
 */
#include "ui/screens/crypto_dashboard/crypto_dashboard_screen.h"

#include "core/app_routes.h"
#include "ui/screens/crypto_dashboard/crypto_dashboard_inside_widget.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QVBoxLayout>

CryptoDashboardScreen::CryptoDashboardScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(CryptoDashboardRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_inside = new CryptoDashboardInsideWidget(screenTypeOf(width()), this);
    // The padding is set right after creation, replacing the -1 the content starts with.
    m_inside->setPagePadding(PagePadding::of(this));
    layout->addWidget(m_inside);
}

ScreenType CryptoDashboardScreen::screenType() const
{
    return m_inside->screenType();
}

void CryptoDashboardScreen::measure()
{
    m_inside->setPagePadding(PagePadding::of(this));
    m_inside->setScreenType(screenTypeOf(width()));
}

void CryptoDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void CryptoDashboardScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    measure();
}
