#pragma once

#include "core/screen_type.h"
#include "model/chat_user.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class ChatView;
class ConversationListWidget;

// The chat's content by screen type. Tablet and desktop: the 350-wide conversation list with the
// selected contact highlighted, a thin rule, and the selected conversation (or "Select a
// conversation" when none is selected); tapping a contact selects it. Mobile: the list alone,
// nothing highlighted; tapping a contact opens its conversation as a page of its own in the
// innermost page outlet, leaving the selection as it was. The first contact is selected at the
// start; the contacts and texts follow a language change.
class ChatWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kListWidth = 350;

    explicit ChatWidget(ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);

    std::optional<ChatUser> selectedUser() const;
    ConversationListWidget *conversationList() const { return m_list; }
    // The conversation beside the list (null on mobile or when none is selected).
    ChatView *chatView() const { return m_view; }

private:
    void rebuild();
    void tapped(const ChatUser &user);

    ScreenType m_screenType;
    int m_selected = -1; // index into dummyUsers(), -1 for none
    QPointer<QWidget> m_content;
    ConversationListWidget *m_list = nullptr;
    ChatView *m_view = nullptr;
};
