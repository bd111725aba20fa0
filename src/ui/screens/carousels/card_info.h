#pragma once

#include <QColor>
#include <QString>
#include <array>

// One tile of the carousel of home-control tiles: its label, icon (a Material icon name), the
// icon's colour and the tile's background.
struct CardInfo
{
    const char *label;
    const char *icon;
    QRgb color;
    QRgb backgroundColor;
};

inline constexpr std::array<CardInfo, 8> cardInfos {{
    {"Camera", "videocam", 0xFF1E5AA8, 0xFFE3ECFA},
    {"Lighting", "lightbulb", 0xFF7A5B00, 0xFFFFF1CC},
    {"Climate", "thermostat", 0xFF9A3D12, 0xFFFDE6DA},
    {"Wifi", "wifi", 0xFF2E6B34, 0xFFE2F3E1},
    {"Media", "library_music", 0xFF5B3BA0, 0xFFEEE7FB},
    {"Security", "security", 0xFF6D4C2F, 0xFFF3E9DF},
    {"Safety", "health_and_safety", 0xFFA1262B, 0xFFFBE3E3},
    {"More", "add", 0xFF303030, 0xFFE6E4E0},
}};

// The colours of the coloured carousels, repeating after the eighteenth: red, pink, purple,
// deep purple, indigo, blue, light blue, cyan, teal, green, light green, lime, yellow, amber,
// orange, deep orange, brown, blue grey; at `opacity`.
QColor carouselColor(int index, qreal opacity);
