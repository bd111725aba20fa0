#pragma once

#include <QFont>
#include <QString>

// The fonts of printed documents: Poppins regular and bold from the program's resources, with
// Noto Sans standing in for any glyph Poppins lacks. Loaded on first use, never fetched.
namespace PrintFonts {
// Registers the Poppins fonts with the font database once; false if they could not be loaded.
bool load();
// Poppins of `pointSize` points, bold or regular, falling back to Noto Sans glyph by glyph.
QFont font(qreal pointSize, bool bold = false);
QString licenseText();
QString licensePackage(); // "@fontsource/poppins"
} // namespace PrintFonts
