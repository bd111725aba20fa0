#include "ui/screens/email/email_screen.h"

#include "core/app_routes.h"
#include "ui/screens/email/email_widget.h"

#include <QVBoxLayout>

EmailScreen::EmailScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(EmailRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_inside = new EmailWidget(screenTypeOf(width()), this);
    layout->addWidget(m_inside);
}

void EmailScreen::measure()
{
    m_inside->setScreenType(screenTypeOf(width()));
}

void EmailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void EmailScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    measure();
}
