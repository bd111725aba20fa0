#pragma once

#include "model/chat_user.h"

#include <QWidget>

class ChatView;
class QToolButton;

// A conversation as a page of its own (narrow pages): a white bar with a back arrow that closes
// the page, the contact's avatar and name, and call and video buttons without effect, over the
// conversation. The back arrow asks the innermost page outlet to pop the page.
class ChatViewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBarHeight = 56;

    explicit ChatViewWidget(const ChatUser &user, QWidget *parent = nullptr);

    ChatView *chatView() const { return m_view; }
    QToolButton *backButton() const { return m_back; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateBackIcon();

    ChatView *m_view;
    QToolButton *m_back;
};
