#pragma once

#include "model/chat_user.h"

#include <QList>
#include <QString>

// The nine demonstration contacts of the chat, made on first use in the current language and
// made again in the new language on the first use after a language change.
const QList<ChatUser> &dummyUsers();

// The picture of the application's own user (the same as the first contact's).
QString ownAvatar();

// The avatar shown beside a message: the own user's for a message sent by me, otherwise the
// avatar of the first contact whose conversation holds the message (the own user's when none
// does).
QString messageAvatar(const ChatMessage &message);
