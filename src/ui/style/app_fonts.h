#pragma once

#include <QString>

// The fonts the application carries: Noto Sans (400, 500, 700) for text and the Material icon
// fonts (filled and outlined). Loaded from the program's resources only, never fetched.
namespace AppFonts {
// Registers the embedded fonts with the font database; returns false if any failed to load.
bool load();
QString textFamily(); // "Noto Sans"
QString iconFamily(); // filled Material icons
QString outlinedIconFamily(); // outlined Material icons
// The Open Font License text of the carried fonts.
QString licenseText();
// The font provider's package name, as the licence view lists it.
QString licensePackage();
} // namespace AppFonts
