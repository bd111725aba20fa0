#include "ui/screens/chat/chat_view.h"

#include "ui/screens/chat/chat_header.h"
#include "ui/screens/chat/message_input.h"
#include "ui/screens/chat/message_list.h"
#include "ui/widgets/surfaces/accessible_state.h"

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
    // The message list takes focus to scroll with the keys: a list named by the conversation.
    AccessibleState::setRole(m_messages, QAccessible::List);
    m_messages->setAccessibleName(user.name);
}
