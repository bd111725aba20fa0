#pragma once

// Small helpers shared by the painters of MaterialStyle and the kit's own widgets.

#include "theme/data/theme_data.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace PaintUtil {

inline QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

// The font of a text style of the current theme.
QFont font(quillary::TextStyleRole role);
QFont font(const quillary::ThemeData &theme, quillary::TextStyleRole role);

// Pixel ratio of the device a painter really paints on. A widget rendered into an image (a
// snapshot, a 2x render) paints on that image, whose ratio may differ from its screen's, so
// pre-rendered pixmaps (icons, shadows) are made at this ratio, not the widget's.
qreal targetPixelRatio(const QPainter &painter);

// Draws `icon` centred in `rect`: Material icons in `color` (unless they carry their own),
// other icons as pixmaps in the given mode.
void drawIcon(QPainter &painter, const QRectF &rect, const QIcon &icon, const QColor &color,
              bool enabled = true);

// Draws text whose own script decides its direction, aligned by `flags` (callers pass the
// reading direction's start as AlignLeft or AlignRight).
void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text);

// Scheme colour shortcut.
inline QColor scheme(const quillary::ThemeData &theme, quillary::SchemeColor role)
{
    return theme.colorScheme.color(role).toQColor();
}

} // namespace PaintUtil
