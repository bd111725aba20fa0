#pragma once

#include "model/chat_user.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class ChatSearchBar;
class ConversationTile;

// The conversation list: on the surface colour with a divider-coloured border at its end, the
// search bar, the heading "Conversations" and one tile per contact in a scrolling list, the tiles
// separated by dividers indented past the avatars. The tile whose contact has the selected
// contact's name is highlighted; tapping a tile reports its contact.
class ConversationListWidget : public QWidget
{
    Q_OBJECT

public:
    using OnSelect = std::function<void(const ChatUser &)>;

    ConversationListWidget(const QList<ChatUser> &users, OnSelect onSelect,
                           const std::optional<ChatUser> &selected, QWidget *parent = nullptr);

    ChatSearchBar *searchBar() const { return m_searchBar; }
    const QList<ConversationTile *> &tiles() const { return m_tiles; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChatSearchBar *m_searchBar;
    QList<ConversationTile *> m_tiles;
};
