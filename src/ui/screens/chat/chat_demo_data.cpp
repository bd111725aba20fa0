/*
 * Builds the chat's demonstration contacts from a static table, translating names and messages
 * through catalogue keys. The result is cached until the language changes. Each contact's
 * conversation ends with its last message, and only the first contact gets three earlier messages
 * before it. The avatar lookups reuse the same cached list.
 */
#include "ui/screens/chat/chat_demo_data.h"

#include "core/localization.h"

#include <QObject>

namespace {

// One contact as stored: the id of its catalogue keys ("chat.users.<id>.name"), its avatar and,
// for the first contact only, the conversation before its last message.
struct DemoContact
{
    const char *id;
    const char *avatar;
    const char *lastTime;
};

constexpr DemoContact kContacts[] = {
    {"sophiaMartinez", "avatars/avatar-1", "5:09 PM"},
    {"liamCarter", "avatars/avatar-2", "9:00 AM"},
    {"oliviaChen", "avatars/avatar-3", "Yesterday"},
    {"noahPatel", "avatars/avatar-4", "Yesterday"},
    {"emmaNguyen", "avatars/avatar-5", "2 days ago"},
    {"jamesWilson", "avatars/avatar-6", "2 days ago"},
    {"avaRossi", "avatars/avatar-7", "3 days ago"},
    {"lucasSilva", "avatars/avatar-8", "3 days ago"},
    {"miaAhmed", "avatars/avatar-9", "4 days ago"},
};

struct EarlierMessage
{
    const char *key;
    const char *time;
    bool sentByMe;
};

constexpr EarlierMessage kFirstConversation[] = {
    {"message1", "4:05 PM", false},
    {"message2", "8:23 PM", true},
    {"message3", "11:30 PM", false},
};

// Builds a key such as chat.users.liamCarter.name and translates it in the current language.
QString text(const DemoContact &contact, const char *part)
{
    return trKey(QStringLiteral("chat.users.%1.%2")
                     .arg(QString::fromLatin1(contact.id), QString::fromLatin1(part)));
}

QList<ChatUser> makeUsers()
{
    QList<ChatUser> users;
    for (const DemoContact &contact : kContacts) {
        ChatUser user;
        user.name = text(contact, "name");
        user.lastMessage = text(contact, "lastMessage");
        user.avatar = QString::fromLatin1(contact.avatar);
        // The list is empty only while the first contact is being made, so only that contact gets
        // the earlier messages.
        if (users.isEmpty()) {
            for (const EarlierMessage &m : kFirstConversation)
                user.messages.append(
                    {text(contact, m.key), QString::fromLatin1(m.time), m.sentByMe});
        }
        // Every conversation ends with the contact's last message, marked as received, at the
        // contact's time.
        user.messages.append({user.lastMessage, QString::fromLatin1(contact.lastTime), false});
        users.append(user);
    }
    return users;
}

// The list of the current language; a language change marks it for making anew on next use.
struct UserCache
{
    QList<ChatUser> users;
    bool stale = true;

    UserCache()
    {
        // This only marks the list; dummyUsers remakes it on its next call, so a language change
        // does no work until the list is read again.
        QObject::connect(&Localization::instance(), &Localization::localeChanged,
                         &Localization::instance(), [this] { stale = true; });
    }
};

} // namespace

const QList<ChatUser> &dummyUsers()
{
    // Made on the first call, which is also when the language-change connection is made.
    static UserCache cache;
    if (cache.stale) {
        cache.users = makeUsers();
        cache.stale = false;
    }
    return cache.users;
}

QString ownAvatar()
{
    return QString::fromLatin1(kContacts[0].avatar);
}

QString messageAvatar(const ChatMessage &message)
{
    if (message.sentByMe)
        return ownAvatar();
    for (const ChatUser &user : dummyUsers()) {
        // Goes by ChatMessage equality, so the first contact whose conversation holds an equal
        // message gives the avatar.
        if (user.messages.contains(message))
            return user.avatar;
    }
    return ownAvatar();
}
