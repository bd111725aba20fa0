#pragma once

// ThemeData as JSON: every value by name; colours as "#AARRGGBB", enumerations by choice name,
// "colorScheme" maps each of the 49 colour-role names to its colour.

#include <QByteArray>
#include <QJsonObject>

namespace quillary {

struct ThemeData;

QJsonObject themeToJson(const ThemeData &theme);
// {"light": {...}, "dark": {...}}, indented.
QByteArray themePairToJson(const ThemeData &light, const ThemeData &dark);

} // namespace quillary
