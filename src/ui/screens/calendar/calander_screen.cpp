/*
 * Hosts the calendar content without margins and keeps it told about the page: at construction, on
 * each resize and on each show it works out the page padding and the screen type from the current
 * width and hands both to the content, which ignores an unchanged type.
 */
#include "ui/screens/calendar/calander_screen.h"

#include "core/app_routes.h"
#include "ui/screens/calendar/calander_widget.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QVBoxLayout>

CalanderScreen::CalanderScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(CalanderRoute().pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first type comes from the width at construction, which may not be the final width; the
    // resize and show handlers correct it.
    m_inside = new CalanderWidget(screenTypeOf(width()), this);
    layout->addWidget(m_inside);
    measure();
}

void CalanderScreen::measure()
{
    m_inside->setPagePadding(PagePadding::of(this));
    m_inside->setScreenType(screenTypeOf(width()));
}

void CalanderScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void CalanderScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Measured again on show, so the padding and type match the width the page has when it
    // appears.
    measure();
}
