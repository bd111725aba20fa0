/*
 * Scales, interpolates and describes a BorderSide. lerp returns its ends unchanged at t <= 0 and t
 * >= 1. In between it blends width and colour linearly, and treats a side that is not drawn as
 * that side's partner colour at zero alpha, so a border appearing or vanishing fades without a
 * shift of hue.
 */
#include "ui/style/shape_border.h"

BorderSide BorderSide::scale(qreal t) const
{
    BorderSide scaled = *this;
    // Width never goes below 0, and at t <= 0 the side also stops being drawn.
    scaled.width = qMax<qreal>(0.0, width * t);
    if (t <= 0)
        scaled.style = Style::none;
    return scaled;
}

BorderSide BorderSide::lerp(const BorderSide &a, const BorderSide &b, qreal t)
{
    // At the ends the inputs come back whole, style included, so a none side stays none.
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    BorderSide result;
    result.width = qMax<qreal>(0.0, a.width + (b.width - a.width) * t);
    // A side that is not drawn fades in or out as its own colour made transparent.
    QColor from = a.color;
    QColor to = b.color;
    if (a.style == Style::none)
        from.setAlpha(0);
    if (b.style == Style::none)
        to.setAlpha(0);
    // The blend is drawn unless both ends are none.
    result.style = a.style == Style::none && b.style == Style::none ? Style::none : Style::solid;
    // The colour of the undrawn end is replaced by the drawn end's RGB at alpha 0. For example,
    // none to opaque red at t = 0.5 gives red at half alpha, with the width halfway between the
    // two.
    if (a.style == Style::none && b.style != Style::none)
        from = QColor(to.red(), to.green(), to.blue(), 0);
    if (b.style == Style::none && a.style != Style::none)
        to = QColor(from.red(), from.green(), from.blue(), 0);
    // Each component is blended linearly in floating-point RGB, alpha included.
    result.color = QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                    from.greenF() + (to.greenF() - from.greenF()) * t,
                                    from.blueF() + (to.blueF() - from.blueF()) * t,
                                    from.alphaF() + (to.alphaF() - from.alphaF()) * t);
    return result;
}

QString BorderSide::toString() const
{
    if (style == Style::none)
        return QStringLiteral("BorderSide.none");
    return QStringLiteral("BorderSide(color: %1, width: %2)")
        .arg(color.name(QColor::HexArgb))
        .arg(width);
}
