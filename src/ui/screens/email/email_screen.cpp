/*
 * Hosts one EmailWidget that fills the page, and recomputes its screen type from the page width on
 * each resize and each show.
 */
#include "ui/screens/email/email_screen.h"

#include "core/app_routes.h"
#include "ui/screens/email/email_widget.h"
#include "ui/shell/body_top_inset.h"

#include <QVBoxLayout>

EmailScreen::EmailScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(EmailRoute().pageName);
    // The panes and the toolbar all start below a bar lying over the page.
    BodyTopInset::keepWholePageClear(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // During construction the width is not yet laid out, so this screen type holds only until the
    // first resize or show.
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
