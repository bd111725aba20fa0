/*
 * Makes a fixed-size round avatar: the picture is requested at the diameter, covers its square and
 * is rounded with a corner radius of half the side.
 */
#include "ui/screens/chat/chat_avatar.h"

#include "ui/widgets/page/asset_picture.h"

AssetPicture *makeChatAvatar(const QString &picture, int radius, QWidget *parent)
{
    auto *avatar = new AssetPicture(picture, 2 * radius, parent);
    avatar->setCover(true);
    avatar->setCornerRadius(radius);
    avatar->setFixedSize(2 * radius, 2 * radius);
    return avatar;
}
