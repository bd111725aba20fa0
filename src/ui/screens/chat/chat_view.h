#pragma once

#include "model/chat_user.h"

#include <QWidget>

class ChatHeader;
class MessageInput;
class MessageList;

// One conversation: the header bar, the messages filling the height and the input bar.
class ChatView : public QWidget
{
    Q_OBJECT

public:
    explicit ChatView(const ChatUser &user, QWidget *parent = nullptr);

    const ChatUser &user() const { return m_user; }
    ChatHeader *header() const { return m_header; }
    MessageList *messageList() const { return m_messages; }
    MessageInput *input() const { return m_input; }

private:
    ChatUser m_user;
    ChatHeader *m_header;
    MessageList *m_messages;
    MessageInput *m_input;
};
