/*
 * Supplies the application font family, the font weight of each text role, and a text theme
 * rewritten to use both.
 */
#include "theme/data/app_const.h"

namespace quillary {

QString AppConst::fontFamily()
{
    return QStringLiteral("Noto Sans");
}

int AppConst::fontWeight(TextStyleRole role)
{
    switch (role) {
    case TextStyleRole::titleMedium:
    case TextStyleRole::titleSmall:
    case TextStyleRole::labelLarge:
    case TextStyleRole::labelMedium:
    case TextStyleRole::labelSmall:
        return 500;
    default:
        return 400;
    }
}

TextTheme AppConst::textTheme(const TextTheme &theme)
{
    TextTheme out = theme.withFontFamily(fontFamily());
    // Every role from 0 to kTextStyleRoleCount-1 is overwritten, so any weight in the input theme
    // is lost.
    for (int i = 0; i < kTextStyleRoleCount; ++i)
        out.styles[std::size_t(i)].fontWeight = fontWeight(TextStyleRole(i));
    return out;
}

} // namespace quillary
