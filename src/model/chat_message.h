#pragma once

#include <QString>

// One message of a demonstration conversation, its text already translated and its time
// already formatted for display ("4:05 PM", "Yesterday").
struct ChatMessage
{
    QString text;
    QString time;
    bool sentByMe = false;

    bool operator==(const ChatMessage &) const = default;
};
