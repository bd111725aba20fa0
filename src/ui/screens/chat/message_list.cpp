/*
 * Builds one bubble per message into a column inside a scroll area and keeps the bubbles in
 * message order for bubbles().
 */
#include "ui/screens/chat/message_list.h"

#include "ui/screens/chat/chat_demo_data.h"
#include "ui/screens/chat/message_bubble.h"

#include <QVBoxLayout>

MessageList::MessageList(const QList<ChatMessage> &messages, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    // Each bubble is parented to the content widget and added in list order, and the trailing
    // stretch then pushes a short list to the top.
    for (const ChatMessage &message : messages) {
        auto *bubble = new MessageBubble(message, messageAvatar(message), content);
        column->addWidget(bubble);
        m_bubbles.append(bubble);
    }
    column->addStretch(1);
    setWidget(content);
    // The scroll area makes its content opaque: the box behind shows through instead.
    content->setAutoFillBackground(false);
}
