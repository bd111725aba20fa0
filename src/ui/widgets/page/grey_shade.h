#pragma once

#include <QColor>

namespace quillary {
struct ThemeData;
}

// The Material grey shades that pages use for secondary texts, borders and chips, kept readable
// in both modes: a light theme gets the shade itself, a dark one the mirrored shade (800 becomes
// 200, 300 becomes 700), so dark text on a light page stays light text on a dark page.
namespace GreyShade {
// `shade` is one of 50, 100, 200 … 900; others take the nearest.
QColor of(int shade);
QColor onTheme(int shade, const quillary::ThemeData &theme);
} // namespace GreyShade
