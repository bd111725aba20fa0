/*
 * Lays out the chat content for the current screen type and rebuilds all of it whenever the type,
 * the selection or the locale changes. Only two fields carry state: the screen type and the
 * selected index into dummyUsers(). rebuild() throws away the whole content widget and recreates
 * the list, rule and conversation from those two fields. Because of that, the pointers in m_list
 * and m_view are good only until the next rebuild.
 */
#include "ui/screens/chat/chat_widget.h"

#include "core/localization.h"
#include "ui/screens/chat/chat_demo_data.h"
#include "ui/screens/chat/chat_view.h"
#include "ui/screens/chat/chat_view_widget.h"
#include "ui/screens/chat/conversation_list_widget.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/router_outlet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The rule between list and conversation: 1 wide, black at 12 %.
class PaneRule : public QWidget
{
public:
    explicit PaneRule(QWidget *parent)
        : QWidget(parent)
    {
        setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(0x1F000000));
    }
};

} // namespace

ChatWidget::ChatWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_screenType(screenType)
    , m_selected(dummyUsers().isEmpty() ? -1 : 0)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&Localization::instance(), &Localization::localeChanged, this, &ChatWidget::rebuild);
    rebuild();
}

void ChatWidget::setScreenType(ScreenType screenType)
{
    // Returning early on an unchanged type means resizes within one type never rebuild.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    rebuild();
}

std::optional<ChatUser> ChatWidget::selectedUser() const
{
    const QList<ChatUser> &users = dummyUsers();
    // The bounds check makes -1, and any index past the current list, yield no user.
    if (m_selected < 0 || m_selected >= users.size())
        return std::nullopt;
    return users.at(m_selected);
}

void ChatWidget::tapped(const ChatUser &user)
{
    // On mobile the conversation is pushed as a page and m_selected is left alone, so switching
    // back to a wider type shows the earlier selection.
    if (m_screenType == ScreenType::mobile) {
        if (RouterOutlet *outlet = RouterOutlet::nearest(this))
            outlet->pushPage(new ChatViewWidget(user));
        return;
    }
    const QList<ChatUser> &users = dummyUsers();
    // Matching is by name. With duplicate names the last match wins, and a name that is not found
    // keeps the old selection.
    for (int i = 0; i < users.size(); ++i) {
        if (users.at(i).name == user.name)
            m_selected = i;
    }
    rebuild();
}

void ChatWidget::rebuild()
{
    // A tap rebuilds from inside the tapped tile: the old content goes once that has returned.
    if (m_content) {
        // Hidden at once so the old content never shows next to the new while its deletion waits
        // for the event loop.
        m_content->hide();
        m_content->deleteLater();
    }
    // The old view goes away with the old content. The pointer is set again only when a
    // conversation is built below.
    m_view = nullptr;
    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Every tile reports through tapped(), which chooses between selecting and pushing a page
    // according to the screen type.
    const auto onSelect = [this](const ChatUser &user) {
        tapped(user);
    };
    const QList<ChatUser> &users = dummyUsers();
    if (m_screenType == ScreenType::mobile) {
        // Mobile passes no selection, so no tile is highlighted.
        m_list = new ConversationListWidget(users, onSelect, std::nullopt, content);
        row->addWidget(m_list);
    } else {
        const std::optional<ChatUser> selected = selectedUser();
        m_list = new ConversationListWidget(users, onSelect, selected, content);
        m_list->setFixedWidth(kListWidth);
        row->addWidget(m_list);
        row->addWidget(new PaneRule(content));
        if (selected) {
            m_view = new ChatView(*selected, content);
            row->addWidget(m_view, 1);
        } else {
            auto *none = new ThemedLabel(trKey("chat.selectAConversation"),
                                         quillary::TextStyleRole::bodyLarge, content);
            none->setAlignment(Qt::AlignCenter);
            row->addWidget(none, 1);
        }
    }
    layout()->addWidget(content);
    // m_content is a QPointer, so if the content is deleted by other means, the next rebuild skips
    // the cleanup instead of touching a freed widget.
    m_content = content;
}
