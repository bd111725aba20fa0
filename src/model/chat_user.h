#pragma once

#include "model/chat_message.h"

#include <QList>
#include <QString>

// A demonstration contact of the chat: translated name and last message, the avatar picture
// (an asset path such as "assets/images/avatar-1.jpg") and the conversation, oldest first.
struct ChatUser
{
    QString name;
    QString lastMessage;
    QString avatar;
    QList<ChatMessage> messages;

    bool operator==(const ChatUser &) const = default;
};
