// The chat page: which conversation is selected and shown by page width, the conversation pushed
// as a page of its own on narrow pages, the fixed search suggestions and voice toggle, the
// display-only input bar, and the demonstration texts following a language change.

#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "tests/ui/test_support.h"
#include "ui/screens/chat/chat_demo_data.h"
#include "ui/screens/chat/chat_header.h"
#include "ui/screens/chat/chat_screen.h"
#include "ui/screens/chat/chat_search_bar.h"
#include "ui/screens/chat/chat_view.h"
#include "ui/screens/chat/chat_view_widget.h"
#include "ui/screens/chat/chat_widget.h"
#include "ui/screens/chat/conversation_list_widget.h"
#include "ui/screens/chat/conversation_tile.h"
#include "ui/screens/chat/message_bubble.h"
#include "ui/screens/chat/message_input.h"
#include "ui/screens/chat/message_list.h"
#include "ui/shell/body_top_inset.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/navigation/navigation_item.h"
#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/navigation/search_view.h"
#include "ui/widgets/page/search_widget.h"
#include "ui/widgets/router_outlet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Collects the name of each tile in list order; these names are what the translation test expects
// to change.
QStringList namesOf(const QList<ConversationTile *> &tiles)
{
    QStringList names;
    for (const ConversationTile *tile : tiles)
        names << tile->user().name;
    return names;
}

// Reads back the messages actually shown as bubbles, in order, so they can be compared with the
// demo data.
QList<ChatMessage> messagesOf(const ChatView *view)
{
    QList<ChatMessage> messages;
    for (const MessageBubble *bubble : view->messageList()->bubbles())
        messages << bubble->message();
    return messages;
}

// Fixture that opens the chat page either on its own or inside a RouterOutlet. `screen` and
// `outlet` keep the last ones opened so tests can reach them.
class ChatPage : public ScreenTest
{
protected:
    void TearDown() override
    {
        // The translation test changes the texts dummyUsers() returns, so English with an empty
        // translation map is set back before the base teardown; later tests then see the original
        // texts.
        Localization::instance().setTranslations(LocaleCode {"en", {}, {}}, {});
        ScreenTest::TearDown();
    }

    ChatWidget *openChat(QSize size)
    {
        screen = open<ChatScreen>(size);
        UiTest::pump(20);
        // The ChatWidget is handed back only after UiTest::pump(20) has run, as every interaction
        // in these tests is followed by one.
        return screen->inside();
    }
    // The chat page inside a page outlet, the way the dashboard frame shows it.
    ChatWidget *openInOutlet(QSize size)
    {
        // The outlet builds its page through this factory: for any route name it makes a new
        // ChatScreen and records it in `screen`, which the back-arrow test compares with the
        // outlet's current page.
        outlet = new RouterOutlet([this](const QString &) {
            screen = new ChatScreen;
            return screen;
        });
        host(outlet, size);
        // A single root page with no transition is set, and the chat widget is read once it has
        // been built.
        outlet->setPages({QStringLiteral("ChatRoute")}, AppRouter::Transition::None);
        UiTest::pump(20);
        return screen->inside();
    }
    // Returns the index of each tile that reports itself selected. A list rather than one index
    // lets tests demand exactly one row, or none on a phone.
    static QList<int> selectedRows(const ChatWidget *chat)
    {
        QList<int> rows;
        const auto &tiles = chat->conversationList()->tiles();
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles.at(i)->isSelected())
                rows << i;
        }
        return rows;
    }

    ChatScreen *screen = nullptr;
    RouterOutlet *outlet = nullptr;
};

TEST_F(ChatPage, WideAndMediumPagesShowTheFirstConversationAndATapSelectsAnother)
{
    struct Case
    {
        QSize window;
        ScreenType type;
    };
    // 1440 is expected to be desktop and 700 tablet; both keep the list at its fixed width and
    // show a conversation at once.
    const Case cases[] = {{{1440, 900}, ScreenType::desktop}, {{700, 900}, ScreenType::tablet}};
    const QList<ChatUser> &users = dummyUsers();
    // At least three users are needed, since the third tile is tapped.
    ASSERT_GE(users.size(), 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.width());
        ChatWidget *chat = openChat(c.window);
        EXPECT_EQ(chat->screenType(), c.type);
        EXPECT_EQ(chat->conversationList()->width(), ChatWidget::kListWidth);
        EXPECT_EQ(namesOf(chat->conversationList()->tiles()).first(), users.at(0).name);
        EXPECT_EQ(selectedRows(chat), QList<int>({0}));
        ASSERT_NE(chat->chatView(), nullptr);
        EXPECT_EQ(chat->chatView()->user(), users.at(0));
        EXPECT_EQ(messagesOf(chat->chatView()), users.at(0).messages);

        // Tapping the third tile must move both the highlight and the shown conversation to index
        // 2.
        ConversationTile *third = chat->conversationList()->tiles().at(2);
        UiTest::click(third, third->rect().center());
        UiTest::pump(20);
        EXPECT_EQ(chat->selectedUser(), users.at(2));
        EXPECT_EQ(selectedRows(chat), QList<int>({2}));
        ASSERT_NE(chat->chatView(), nullptr);
        EXPECT_EQ(chat->chatView()->user(), users.at(2));
        // A reader finds the messages as a list named by the conversation shown.
        QAccessibleInterface *list
            = QAccessible::queryAccessibleInterface(chat->chatView()->messageList());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), users.at(2).name);
    }
}

TEST_F(ChatPage, TheFirstConversationHasItsSentMessageOnTheEndSide)
{
    struct Case
    {
        Qt::LayoutDirection direction;
        bool sentOnRight;
    };
    // Sent messages sit on the end side: the right in left-to-right and the left in right-to-left;
    // received ones sit opposite.
    const Case cases[] = {{Qt::LeftToRight, true}, {Qt::RightToLeft, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.direction));
        ChatWidget *chat = openChat({1440, 900});
        window()->setLayoutDirection(c.direction);
        UiTest::pump(20);
        const auto &bubbles = chat->chatView()->messageList()->bubbles();
        for (const MessageBubble *bubble : bubbles) {
            const QWidget *box = bubble->bubble();
            // The box's centre is measured in the bubble row's own coordinates, and right of half
            // the row's width counts as the right side. For example, a row 600 wide with the
            // centre at 450 is on the right.
            const int centre = box->mapTo(bubble, box->rect().center()).x();
            const bool onRight = centre > bubble->width() / 2;
            EXPECT_EQ(onRight, bubble->message().sentByMe ? c.sentOnRight : !c.sentOnRight)
                << bubble->message().text.toStdString();
        }
        // The first conversation's second message was sent by the user, so the loop above always
        // covers at least one sent bubble.
        EXPECT_TRUE(bubbles.at(1)->message().sentByMe);
        // The window goes back to left-to-right so the next case, and later tests, start from the
        // default direction.
        window()->setLayoutDirection(Qt::LeftToRight);
    }
}

TEST_F(ChatPage, TheConversationHeaderIsEmptyUpToAWindowOf800)
{
    struct Case
    {
        int windowWidth;
        bool content;
    };
    // At 800 the header is still empty and at 801 it has content, so the boundary is a window
    // wider than 800. Messages are present in all four cases.
    const Case cases[] = {{700, false}, {800, false}, {801, true}, {1440, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.windowWidth);
        ChatWidget *chat = openChat({c.windowWidth, 900});
        ASSERT_NE(chat->chatView(), nullptr);
        EXPECT_EQ(chat->chatView()->header()->showsContent(), c.content);
        EXPECT_FALSE(chat->chatView()->messageList()->bubbles().isEmpty());
    }
}

TEST_F(ChatPage, ListAndConversationStartBelowABarLyingOverThePage)
{
    // 780: an empty conversation header leaves the wide message list at the page's top.
    for (const int width : {1440, 780, 390}) {
        SCOPED_TRACE(width);
        ChatWidget *chat = openChat({width, 900});
        // A top inset of 64, as a bar lying over the page would need, is applied to this screen
        // before the positions are read.
        BodyTopInset inset;
        inset.setBody(screen);
        inset.setInset(64);
        inset.apply();
        UiTest::pump(20);
        const QWidget *search = chat->conversationList()->searchBar();
        EXPECT_GE(search->mapTo(screen, QPoint(0, 0)).y(), 64);
        // At 390 the page is mobile and shows no conversation, so only the list's search bar is
        // checked there.
        if (chat->chatView())
            EXPECT_GE(chat->chatView()->mapTo(screen, QPoint(0, 0)).y(), 64);
        // The screen is detached before `inset` goes out of scope at the end of this pass.
        inset.setBody(nullptr);
    }
}

TEST_F(ChatPage, NarrowPagesPushTheConversationAsAPageAndItsBackArrowReturns)
{
    // The page is opened through the outlet, since the mobile layout pushes the conversation as a
    // page of that outlet.
    ChatWidget *chat = openInOutlet({390, 844});
    EXPECT_EQ(chat->screenType(), ScreenType::mobile);
    EXPECT_EQ(chat->chatView(), nullptr);
    // At phone width no conversation is shown and no row is highlighted.
    EXPECT_TRUE(selectedRows(chat).isEmpty());

    const ChatUser second = dummyUsers().at(1);
    ConversationTile *tile = chat->conversationList()->tiles().at(1);
    UiTest::click(tile, tile->rect().center());
    UiTest::pump(20);
    // The pushed page is the outlet's current page and shows the tapped user, index 1.
    auto *page = qobject_cast<ChatViewWidget *>(outlet->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->chatView()->user(), second);
    // The selection of the wide layout stays as it was.
    EXPECT_EQ(chat->selectedUser(), dummyUsers().at(0));
    EXPECT_TRUE(selectedRows(chat).isEmpty());

    // The back arrow pops the page: the chat screen is current and visible again, and no pushed
    // page remains.
    page->backButton()->click();
    UiTest::pump(20);
    EXPECT_EQ(outlet->currentPage(), screen);
    EXPECT_EQ(outlet->pushedPageCount(), 0);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ChatPage, ALanguageChangeRetranslatesTheConversations)
{
    ChatWidget *chat = openChat({1440, 900});
    ConversationTile *second = chat->conversationList()->tiles().at(1);
    UiTest::click(second, second->rect().center());
    UiTest::pump(20);

    // Spanish texts are given for the first two users only; the other users, and the keys left
    // out, are not checked.
    const QVariantMap users {
        {"sophiaMartinez",
         QVariantMap {{"name", "ES Sophia"}, {"message1", "ES hola"}, {"lastMessage", "ES adios"}}},
        {"liamCarter", QVariantMap {{"name", "ES Liam"}, {"lastMessage", "ES viernes"}}}};
    Localization::instance().setTranslations(
        LocaleCode {"es", {}, {}},
        {{"chat", QVariantMap {{"users", users}, {"conversations", "ES Conversaciones"}}}});
    UiTest::pump(20);

    const QStringList names = namesOf(chat->conversationList()->tiles());
    // Only the first two tiles are compared, the ones that received new names.
    EXPECT_EQ(names.mid(0, 2), QStringList({"ES Sophia", "ES Liam"}));
    EXPECT_EQ(chat->conversationList()->tiles().at(1)->user().lastMessage, "ES viernes");
    // The selection follows the contact, now under its new name.
    EXPECT_EQ(selectedRows(chat), QList<int>({1}));
    ASSERT_NE(chat->chatView(), nullptr);
    EXPECT_EQ(chat->chatView()->user().name, "ES Liam");
    // The shown conversation ends with liamCarter's lastMessage text, so that one translated key
    // reaches both the tile and the message list.
    EXPECT_EQ(messagesOf(chat->chatView()).last().text, "ES viernes");
    // The shared demo data is itself translated, which is why TearDown restores English.
    EXPECT_EQ(dummyUsers().at(0).messages.first().text, "ES hola");
    EXPECT_EQ(dummyUsers().at(0).messages.last().text, "ES adios");
}

TEST_F(ChatPage, SearchOffersTheSameSuggestionsAndFiltersNothing)
{
    ChatWidget *chat = openChat({1440, 900});
    const QStringList before = namesOf(chat->conversationList()->tiles());
    // The search widget is reached through the list's search bar. Its placeholder and voice
    // tooltip are the "chat.search" and "chat.voiceSearch" texts.
    SearchWidget *search = chat->conversationList()->searchBar()->search();
    EXPECT_EQ(search->searchBar()->lineEdit()->placeholderText(), trKey("chat.search"));
    EXPECT_EQ(search->searchBar()->voiceButton()->toolTip(), trKey("chat.voiceSearch"));

    QTest::keyClicks(search->searchBar()->lineEdit(), QStringLiteral("liam"));
    UiTest::pump(20);
    ASSERT_TRUE(search->searchView()->isVisible());
    QStringList rows;
    // Suggestions are read until suggestion(i) returns null. For "liam" the result is seven fixed
    // texts, not conversation names.
    for (int i = 0; NavigationItem *row = search->searchView()->suggestion(i); ++i)
        rows << row->text();
    const QStringList expected {"item 0", "item 1", "item 2", "item 3",
                                "item 4", "item 5", "item 6"};
    EXPECT_EQ(rows, expected);

    // Picking a suggestion closes the list and copies its text into the field, yet the
    // conversation list and the selected row stay as they were.
    search->searchView()->suggestion(3)->click();
    UiTest::pump(20);
    EXPECT_FALSE(search->searchView()->isVisible());
    EXPECT_EQ(search->searchBar()->lineEdit()->text(), "item 3");
    EXPECT_EQ(namesOf(chat->conversationList()->tiles()), before);
    EXPECT_EQ(selectedRows(chat), QList<int>({0}));
}

TEST_F(ChatPage, TheVoiceToggleOnlyFlipsItsIcon)
{
    ChatWidget *chat = openChat({1440, 900});
    BarIconButton *voice
        = chat->conversationList()->searchBar()->search()->searchBar()->voiceButton();
    // The icon is read three times with a click after each read: off, on, off again. The result of
    // the third click is never read.
    const QStringList icons {"mic_off", "mic", "mic_off"};
    for (const QString &icon : icons) {
        EXPECT_EQ(voice->iconName(), icon);
        voice->click();
        UiTest::pump(10);
    }
    // The clicks do not affect which conversation is selected.
    EXPECT_EQ(chat->selectedUser(), dummyUsers().at(0));
}

TEST_F(ChatPage, SendingChangesNothing)
{
    ChatWidget *chat = openChat({1440, 900});
    MessageInput *input = chat->chatView()->input();
    // The input's placeholder is the "chat.sendMessage" text.
    EXPECT_EQ(input->field()->placeholderText(), trKey("chat.sendMessage"));
    const QList<ChatMessage> before = messagesOf(chat->chatView());
    QTest::keyClicks(input->field(), QStringLiteral("hello"));
    // Both the send button and Return are tried. Neither adds a message, changes the demo data or
    // clears the field.
    input->sendButton()->click();
    QTest::keyClick(input->field(), Qt::Key_Return);
    UiTest::pump(20);
    EXPECT_EQ(messagesOf(chat->chatView()), before);
    EXPECT_EQ(dummyUsers().at(0).messages, before);
    EXPECT_EQ(input->field()->text(), "hello");
}

TEST(ChatDemoData, MessagesShowTheirSendersAvatar)
{
    const QList<ChatUser> &users = dummyUsers();
    ASSERT_GE(users.size(), 5);
    const ChatUser &first = users.at(0);
    // The first user's last message carries the same text as its lastMessage, is a received
    // message (false) and is stamped "5:09 PM".
    EXPECT_EQ(first.messages.last(), (ChatMessage {first.lastMessage, "5:09 PM", false}));
    struct Case
    {
        ChatMessage message;
        QString avatar;
    };
    // A received message shows its sender's avatar and a sent one shows ownAvatar(). A message
    // found in no conversation, here a received one, also gets ownAvatar().
    const Case cases[] = {
        {first.messages.at(0), first.avatar},
        {first.messages.at(1), ownAvatar()},
        {users.at(4).messages.first(), users.at(4).avatar},
        {{"never said", "now", false}, ownAvatar()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageAvatar(c.message), c.avatar) << c.message.text.toStdString();
    // ownAvatar() equals the first user's avatar, so the fifth user's message, whose avatar
    // differs, is the case that tells the sender apart from the fallback.
    EXPECT_EQ(ownAvatar(), first.avatar);
    EXPECT_NE(users.at(4).avatar, first.avatar);
}

} // namespace
