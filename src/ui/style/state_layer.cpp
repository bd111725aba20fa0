/*
 * Turns animated state levels into one translucent fill. The strongest weighted level wins, so
 * hover 1 with press 0.5 gives max(0.08, 0.05) = 0.08. That is scaled by the content colour's
 * alpha, and paint skips fills whose alpha rounds to zero.
 */
#include "ui/style/state_layer.h"

#include <QPainter>
#include <algorithm>

qreal StateLayer::opacity(const StateLayerLevels &l)
{
    return std::max({l.hovered * kHoverOpacity, l.focused * kFocusOpacity,
                     l.pressed * kPressedOpacity, l.dragged * kDraggedOpacity});
}

QColor StateLayer::color(const QColor &content, const StateLayerLevels &levels)
{
    QColor c = content;
    c.setAlphaF(content.alphaF() * opacity(levels));
    return c;
}

void StateLayer::paint(QPainter &painter, const QPainterPath &shape, const QColor &content,
                       const StateLayerLevels &levels)
{
    const QColor c = color(content, levels);
    if (c.alpha() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, c);
    painter.restore();
}
