#pragma once

#ifndef Q_MOC_RUN
#include "theme/data/theme_data.h"
#endif

#include <QFont>
#include <QPalette>

// The Qt palette and application font that a ThemeData stands for. Standard widgets and code
// that reads QPalette (Base/Text for cards, Window for pages, Highlight for selections,
// ToolTipBase for tooltips) follow the theme through these.
namespace ThemePalette {
QPalette fromTheme(const quillary::ThemeData &theme);
// The body text font (bodyMedium); the platform's family when the theme names none.
QFont applicationFont(const quillary::ThemeData &theme);
// The tooltip font: the theme's tooltip size on the body text font.
QFont toolTipFont(const quillary::ThemeData &theme);
} // namespace ThemePalette
