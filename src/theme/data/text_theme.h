#pragma once

// Text styles and the text theme of a ThemeData: the fifteen Material 3 styles.

#include "theme/data/theme_color.h"
#include "theme/data/theme_enums.h"

#include <QFont>
#include <QString>
#include <array>

namespace quillary {

struct TextStyle
{
    QString fontFamily; // empty: the platform's default font
    double fontSize = 14.0;
    int fontWeight = 400; // 100..900
    double letterSpacing = 0.0;
    double height = 1.0; // line height as a multiple of the font size
    ThemeColor color;

    // The style as a QFont (pixel size, weight, letter spacing).
    QFont toFont() const;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
    // Everything but the colour decides the size of the text.
    friend bool sameSizes(const TextStyle &a, const TextStyle &b)
    {
        return a.fontFamily == b.fontFamily && a.fontSize == b.fontSize
            && a.fontWeight == b.fontWeight && a.letterSpacing == b.letterSpacing
            && a.height == b.height;
    }
};

struct TextTheme
{
    std::array<TextStyle, kTextStyleRoleCount> styles {};

    const TextStyle &style(TextStyleRole role) const { return styles[std::size_t(role)]; }
    TextStyle &style(TextStyleRole role) { return styles[std::size_t(role)]; }

#define QUILLARY_TEXT_STYLE_ACCESSOR(name)                                                         \
    const TextStyle &name() const                                                                  \
    {                                                                                              \
        return style(TextStyleRole::name);                                                         \
    }
    QUILLARY_TEXT_STYLE_ROLE(QUILLARY_TEXT_STYLE_ACCESSOR)
#undef QUILLARY_TEXT_STYLE_ACCESSOR

    // The typography of Material 3 (2021) or Material 2 (2018), all styles in `color`.
    static TextTheme typography(bool material3, ThemeColor color);
    // Every style with the font family; every style in the colour.
    TextTheme withFontFamily(const QString &family) const;
    TextTheme withColor(ThemeColor color) const;

    friend bool operator==(const TextTheme &, const TextTheme &) = default;
    friend bool sameSizes(const TextTheme &a, const TextTheme &b)
    {
        for (std::size_t i = 0; i < a.styles.size(); ++i) {
            if (!sameSizes(a.styles[i], b.styles[i]))
                return false;
        }
        return true;
    }
};

} // namespace quillary
