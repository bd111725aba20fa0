#pragma once

#include <QString>
#include <QStringList>

// The fonts the application carries: Noto Sans (400, 500, 700) for text, Noto Sans Arabic,
// Devanagari and Bengali as its substitutes for those scripts, Dancing Script for handwriting and
// the Material icon fonts (filled and outlined). Loaded from the program's resources only, never
// fetched.
namespace AppFonts {
// Registers the embedded fonts with the font database; returns false if any failed to load.
bool load();
QString textFamily(); // "Noto Sans"
QString iconFamily(); // filled Material icons
QString outlinedIconFamily(); // outlined Material icons
QString signatureFamily(); // "Dancing Script"
// The carried families that stand in for Noto Sans in Arabic, Devanagari and Bengali text.
QStringList scriptFamilies();
// The Open Font License text of the carried fonts.
QString licenseText();
// The font provider's package name, as the licence view lists it.
QString licensePackage();
} // namespace AppFonts
