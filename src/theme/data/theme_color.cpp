/*
 * Formats a colour as "#" and eight upper-case, zero-padded hex digits.
 */
#include "theme/data/theme_color.h"

namespace quillary {

QString ThemeColor::toHex() const
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace quillary
