#pragma once

#include <QRgb>
#include <array>

// The four kinds of toast and the three visual styles the application uses.
enum class ToastType { success, error, warning, info };

enum class ToastStyle {
    fillColored, // card filled with the kind's colour, white content (the default)
    flat, // surface-coloured card with a hairline border, coloured icon
    flatColored, // light tint of the kind's colour, coloured border, icon and text
};

// The glyph drawn inside the kind's round icon.
enum class ToastGlyph { check, cross, exclamation, info };

struct ToastKind
{
    ToastType type;
    QRgb color;
    ToastGlyph glyph;
    const char *name; // for logs and accessibility
};

inline constexpr std::array<ToastKind, 4> toastKinds {{
    {ToastType::success, 0xFF32BC32, ToastGlyph::check, "success"},
    {ToastType::error, 0xFFFF3A30, ToastGlyph::cross, "error"},
    {ToastType::warning, 0xFFFFB600, ToastGlyph::exclamation, "warning"},
    {ToastType::info, 0xFF47AFFF, ToastGlyph::info, "info"},
}};

constexpr const ToastKind &toastKind(ToastType type)
{
    for (const ToastKind &kind : toastKinds) {
        if (kind.type == type)
            return kind;
    }
    return toastKinds.front();
}
