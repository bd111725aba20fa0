#pragma once

#include "ui/widgets/toast/toast_kind.h"

#include <QColor>

class QPalette;

// Every colour one toast card paints with. The flat styles follow the palette's surface (Base)
// and text colours, so a palette change re-themes them on the next paint.
struct ToastColors
{
    QColor background; // translucent when the card sits on a blurred backdrop
    QColor border; // fully transparent when the style has none
    QColor text;
    QColor iconDisc;
    QColor iconGlyph;
    QColor close;
    QColor closeHover; // the close button's hover disc
    QColor progress;
    QColor progressTrack;
};

ToastColors toastColors(ToastType type, ToastStyle style, const QPalette &palette, bool blurred);

// WCAG contrast ratio of two opaque colours (1 to 21).
qreal toastContrast(const QColor &a, const QColor &b);
