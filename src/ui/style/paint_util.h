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
