#pragma once

#include "model/chat_user.h"

#include <QWidget>

class WindowSizeWatcher;

// The bar over a conversation: on a window wider than 800 the contact's avatar, name and "Active
// Now" with call, video and more buttons (without effect); on a narrower window an empty bar.
class ChatHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFullFromWindowWidth = 801;

    explicit ChatHeader(const ChatUser &user, QWidget *parent = nullptr);

    // Whether the bar shows its content now.
    bool showsContent() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followWindow(QSize windowSize);

    QWidget *m_content;
    WindowSizeWatcher *m_watcher;
};
