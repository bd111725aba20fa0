#pragma once

// The scheme-builder file layout: "seed", "coreColors", "extendedColors", "schemes" (light,
// light-medium-contrast, light-high-contrast and the three dark ones, each with the colour role
// names) and "palettes" (primary, secondary, tertiary, neutral, neutral-variant with their
// tones). Exporting describes the theme in effect; importing makes the custom scheme, seeded
// from the file's key colours, so that the main colour roles equal the file's light and dark
// schemes.

#include "theme/theme_file.h"

#include <QJsonObject>

class ThemeController;

namespace quillary {

QJsonObject materialSchemeFileJson(const ThemeController &controller);
bool writeMaterialSchemeFile(const ThemeController &controller, const QString &path,
                             QString *error = nullptr);

// Whether `json` has the layout (a "schemes" object with "light" and "dark").
bool isMaterialSchemeFileJson(const QJsonObject &json);
// The settings that reproduce the file's theme; colours that cannot be read are problems.
ThemeFileContents materialSchemeFileContents(const QJsonObject &json);

// Reads a file of either layout (this program's own or the scheme-builder one) and checks it.
ThemeFileContents readAnyThemeFile(const QString &path);

} // namespace quillary
