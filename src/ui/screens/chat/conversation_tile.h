#pragma once

#include "model/chat_user.h"

#include <QAbstractButton>
#include <functional>

class AssetPicture;

// One contact in the conversation list: the round avatar, the name in bold over the last message
// on one line (cut with an ellipsis). A selected tile is tinted with the primary colour.
class ConversationTile : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kHeight = 72;
    static constexpr int kAvatarRadius = 25;

    ConversationTile(const ChatUser &user, bool selected, std::function<void()> onTap,
                     QWidget *parent = nullptr);

    const ChatUser &user() const { return m_user; }
    bool isSelected() const { return m_selected; }
    // The background under the current theme.
    QColor background() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF textRect() const;

    ChatUser m_user;
    bool m_selected;
    AssetPicture *m_avatar;
};
