#pragma once

#include "model/chat_message.h"

#include <QList>
#include <QScrollArea>

class MessageBubble;

// The messages of a conversation, oldest at the top, in a vertically scrolling list padded 16
// (it opens at the top). Each bubble shows the avatar of its sender.
class MessageList : public QScrollArea
{
    Q_OBJECT

public:
    explicit MessageList(const QList<ChatMessage> &messages, QWidget *parent = nullptr);

    const QList<MessageBubble *> &bubbles() const { return m_bubbles; }

private:
    QList<MessageBubble *> m_bubbles;
};
