/*
 * Hosts the chat content and keeps its screen type in step with the page width. The type is
 * computed at construction and again on every resize and show, so it follows the width the page
 * actually gets once it is laid out.
 */
#include "ui/screens/chat/chat_screen.h"

#include "core/app_routes.h"
#include "ui/screens/chat/chat_widget.h"
#include "ui/shell/body_top_inset.h"

#include <QVBoxLayout>

ChatScreen::ChatScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(ChatRoute().pageName);
    // The panes and the toolbar all start below a bar lying over the page.
    BodyTopInset::keepWholePageClear(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_inside = new ChatWidget(screenTypeOf(width()), this);
    layout->addWidget(m_inside);
}

void ChatScreen::measure()
{
    // An unchanged type returns early inside setScreenType, so most resizes cost nothing; the
    // content is rebuilt only when the width crosses into another screen type.
    m_inside->setScreenType(screenTypeOf(width()));
}

void ChatScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void ChatScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    measure();
}
