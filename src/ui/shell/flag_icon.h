#pragma once

#include <QPixmap>
#include <QString>

// Country flags for the interface languages, drawn from the embedded flag SVGs.
namespace FlagIcon {
// The flag file shown for a language code ("en" -> "gb", "zh" -> "cn"); empty when none.
QString countryFor(const QString &languageCode);
// The flag of a language at `size` (4:3), or a null pixmap when there is none.
QPixmap pixmap(const QString &languageCode, QSize size, qreal devicePixelRatio = 1.0);
} // namespace FlagIcon
