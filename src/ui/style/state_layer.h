#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// The translucent layer in a component's content colour that shows hover, focus, press and
// drag. Levels are 0..1 (animated fades); each contributes its Material 3 opacity.
struct StateLayerLevels
{
    qreal hovered = 0;
    qreal focused = 0;
    qreal pressed = 0;
    qreal dragged = 0;
};

class StateLayer
{
public:
    static constexpr qreal kHoverOpacity = 0.08;
    static constexpr qreal kFocusOpacity = 0.10;
    static constexpr qreal kPressedOpacity = 0.10;
    static constexpr qreal kDraggedOpacity = 0.16;

    // The opacity of the layer: the strongest of the states, as states do not add up.
    static qreal opacity(const StateLayerLevels &levels);
    // `content` at that opacity (times the colour's own alpha).
    static QColor color(const QColor &content, const StateLayerLevels &levels);
    // Fills `shape` with the layer; nothing when no state is on.
    static void paint(QPainter &painter, const QPainterPath &shape, const QColor &content,
                      const StateLayerLevels &levels);
};
