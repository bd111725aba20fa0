/*
 * Derives every colour of a toast card from its kind's colour and the palette's Base and Text
 * colours. Relative luminance, computed from linearised sRGB channels, decides whether the surface
 * is dark. The contrast ratio built on that luminance picks a title tint in the flatColored style
 * that stays legible. Each style sets all nine fields of ToastColors.
 */
#include "ui/widgets/toast/toast_colors.h"

#include <QPalette>
#include <cmath>

namespace {

qreal channel(qreal c)
{
    // Linearises one sRGB channel. For example, 0.5 maps to ((0.555) / 1.055)^2.4 ≈ 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

qreal luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor &from, const QColor &to, qreal t)
{
    // The mix is linear in sRGB. fromRgbF's alpha defaults to 1, so the result is always opaque.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// The kind's colour pulled toward the palette's text colour just far enough to stay legible.
QColor legibleTint(const QColor &kind, const QColor &text, const QColor &background)
{
    // Tries 21 candidates in 5 % steps from the pure kind colour to the pure text colour. The
    // first one that reaches a ratio of 4.5 is returned; otherwise the text colour is returned as
    // it is.
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mix(kind, text, step / 20.0);
        if (toastContrast(candidate, background) >= 4.5)
            return candidate;
    }
    return text;
}

} // namespace

qreal toastContrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    // The ratio does not depend on argument order. White against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ToastColors toastColors(ToastType type, ToastStyle style, const QPalette &palette, bool blurred)
{
    const QColor kind = QColor::fromRgba(toastKind(type).color);
    const QColor surface = palette.color(QPalette::Active, QPalette::Base);
    const QColor onSurface = palette.color(QPalette::Active, QPalette::Text);
    // A surface with luminance below 0.18 counts as dark and gets stronger tints and borders.
    const bool dark = luminance(surface) < 0.18;

    ToastColors c;
    switch (style) {
    case ToastStyle::fillColored:
        // On a blurred backdrop the fill keeps 86 % alpha so that the backdrop shows through
        // faintly.
        c.background = withAlpha(kind, blurred ? 0.86 : 1.0);
        c.border = withAlpha(kind, 0.0);
        c.text = Qt::white;
        c.iconDisc = Qt::white;
        c.iconGlyph = kind;
        c.close = withAlpha(Qt::white, 0.9);
        c.closeHover = withAlpha(Qt::white, 0.22);
        c.progress = withAlpha(Qt::white, 0.75);
        c.progressTrack = withAlpha(Qt::white, 0.22);
        break;
    case ToastStyle::flat:
        c.background = withAlpha(surface, blurred ? 0.7 : 1.0);
        c.border = withAlpha(onSurface, dark ? 0.16 : 0.12);
        c.text = onSurface;
        c.iconDisc = kind;
        c.iconGlyph = Qt::white;
        c.close = withAlpha(onSurface, 0.62);
        c.closeHover = withAlpha(onSurface, 0.08);
        c.progress = kind;
        c.progressTrack = withAlpha(kind, 0.16);
        break;
    case ToastStyle::flatColored: {
        // The background is the surface pulled 12 % toward the kind colour, or 20 % on a dark
        // surface.
        const QColor tint = mix(surface, kind, dark ? 0.20 : 0.12);
        c.background = withAlpha(tint, blurred ? 0.74 : 1.0);
        c.border = withAlpha(kind, dark ? 0.65 : 0.55);
        // The title colour is checked for contrast against the opaque tint.
        c.text = legibleTint(kind, onSurface, tint);
        c.iconDisc = kind;
        // On dark surfaces the glyph takes the tint colour, so it reads as cut out of the disc.
        c.iconGlyph = dark ? tint : QColor(Qt::white);
        c.close = withAlpha(c.text, 0.75);
        c.closeHover = withAlpha(kind, 0.16);
        c.progress = kind;
        c.progressTrack = withAlpha(kind, 0.2);
        break;
    }
    }
    return c;
}
