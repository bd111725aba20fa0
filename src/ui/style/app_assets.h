#pragma once

#include "core/license_registry.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;
class QSize;

// The application's pictures by name: "coins/btc", "avatars/avatar-1", "logo/app_logo" … Each name
// is a file under the ":/assets/" resources, an SVG or a PNG ("coins/btc" →
// ":/assets/coins/btc.svg" or ".png"). A name without a file is never an error: a neutral
// placeholder is drawn instead.
namespace AppAssets {

// The resource path of a picture, or an empty string when the set has no such picture.
QString path(const QString &name);
bool exists(const QString &name);

// The picture at a logical size for a device pixel ratio (crisp on high-DPI screens); a neutral
// placeholder of that size when the picture is missing.
QPixmap pixmap(const QString &name, const QSize &logicalSize, qreal devicePixelRatio = 1.0);

// Every picture of the set, by name: "coins/btc" … "coins/xrp", "avatars/avatar-1" … "avatar-9",
// "products/product-1" … "product-5", "offers/offer-1" … "offer-3", "carousel/hero-1" … "hero-6",
// "patterns/pattern", "patterns/user-bg", "logo/app_logo", "pages/error", "pages/maintenance",
// "maps/world", "signature/signature" (the invoice signer's name in the carried signature font).
const QStringList &names();

// The licences of the pictures and of the script fonts, one entry per source package.
QList<LicenseEntry> licenses();

// Draws the picture scaled into rect, keeping its aspect ratio; a placeholder when missing.
void paint(QPainter *painter, const QRectF &rect, const QString &name);
// Draws the picture scaled to cover rect, centred, the overflow cut off; a placeholder when
// missing.
void paintCover(QPainter *painter, const QRectF &rect, const QString &name);

} // namespace AppAssets
