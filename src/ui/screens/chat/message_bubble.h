#pragma once

#include "model/chat_message.h"

#include <QWidget>

// One message of a conversation: a rounded bubble (primary container for a message sent by me,
// secondary container otherwise) with the time under it, beside the sender's round avatar: at
// the start of the row for a received message, at the end for a sent one. The bubble grows with
// its text up to the width available and wraps the text there.
class MessageBubble : public QWidget
{
    Q_OBJECT

public:
    MessageBubble(const ChatMessage &message, const QString &avatar, QWidget *parent = nullptr);

    const ChatMessage &message() const { return m_message; }
    QString avatar() const { return m_avatar; }
    // The bubble itself (not the row).
    QWidget *bubble() const { return m_bubble; }

private:
    ChatMessage m_message;
    QString m_avatar;
    QWidget *m_bubble;
};
