#include "ui/screens/chat/chat_view.h"

#include "ui/screens/chat/chat_header.h"
#include "ui/screens/chat/message_input.h"
#include "ui/screens/chat/message_list.h"

#include <QVBoxLayout>

ChatView::ChatView(const ChatUser &user, QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_header(new ChatHeader(user, this))
    , m_messages(new MessageList(user.messages, this))
    , m_input(new MessageInput(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_messages, 1);
    column->addWidget(m_input);
}
