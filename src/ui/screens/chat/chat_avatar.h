#pragma once

#include <QString>

class AssetPicture;
class QWidget;

// A round avatar of `radius` from a picture of the asset set, fixed in size.
AssetPicture *makeChatAvatar(const QString &picture, int radius, QWidget *parent = nullptr);
