/*
 * Lays out five avatars with the initials "CA" in a wrapping row. The first uses the default
 * colours, the next three take explicit background and foreground scheme pairs, and the last has a
 * radius of 32 instead of 20.
 */
#include "ui/widgets/surfaces/circle_avatar_showcase.h"

#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/circle_avatar.h"

using quillary::SchemeColor;

CircleAvatarShowcase::CircleAvatarShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 16, 8);
    const QString initials = QStringLiteral("CA");
    layout->addWidget(new CircleAvatar(initials, 20, this));
    const std::pair<SchemeColor, SchemeColor> pairs[]
        = {{SchemeColor::primary, SchemeColor::onPrimary},
           {SchemeColor::secondaryContainer, SchemeColor::onSecondaryContainer},
           {SchemeColor::tertiary, SchemeColor::onTertiary}};
    // Each pair is unpacked into its background and foreground roles and passed to setColors in
    // that order.
    for (const auto &[background, foreground] : pairs) {
        auto *avatar = new CircleAvatar(initials, 20, this);
        avatar->setColors(background, foreground);
        layout->addWidget(avatar);
    }
    layout->addWidget(new CircleAvatar(initials, 32, this));
}
