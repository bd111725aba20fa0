#pragma once

#include <QRect>
#include <QSize>

// Where a drop-down opens relative to its anchor: the named point of the anchor meets the same
// point of the opposite edge of the drop-down (bottomStart: the drop-down's top start lies on the
// anchor's bottom start). Start and end follow the text direction.
enum class MenuPosition { topStart, topEnd, topCenter, bottomStart, bottomEnd, bottomCenter };

// The drop-down's box for an anchor box and a content size.
QRect dropDownRect(MenuPosition position, const QRect &anchor, QSize content,
                   Qt::LayoutDirection direction);
// How content smaller than the box is aligned inside it.
Qt::Alignment dropDownContentAlignment(MenuPosition position);
