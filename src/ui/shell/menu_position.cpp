/*
 * Works out where a drop-down's box lies from its anchor box, the content size and the text
 * direction, and how content that does not fill that box is aligned in it. dropDownRect fixes the
 * vertical place first (below or above the anchor), then the horizontal place by position,
 * swapping start and end for right to left. dropDownContentAlignment keeps the content against the
 * edge that meets the anchor.
 */
#include "ui/shell/menu_position.h"

QRect dropDownRect(MenuPosition position, const QRect &anchor, QSize content,
                   Qt::LayoutDirection direction)
{
    const bool rtl = direction == Qt::RightToLeft;
    const bool below = position == MenuPosition::bottomStart || position == MenuPosition::bottomEnd
        || position == MenuPosition::bottomCenter;
    const QRectF a(anchor);
    // Below, the box starts at the anchor's top plus its height; above, it ends at the anchor's
    // top. Anchor (10, 20, 100, 30) with content 80x50: below y = 50, above y = -30.
    const double y = below ? a.top() + a.height() : a.top() - content.height();
    double x = 0;
    switch (position) {
    case MenuPosition::topStart:
    case MenuPosition::bottomStart:
        // Anchor left 10, width 100, content width 80: left to right x = 10; right to left x = 30,
        // so both right edges meet at 110.
        x = rtl ? a.left() + a.width() - content.width() : a.left();
        break;
    case MenuPosition::topEnd:
    case MenuPosition::bottomEnd:
        x = rtl ? a.left() : a.left() + a.width() - content.width();
        break;
    case MenuPosition::topCenter:
    case MenuPosition::bottomCenter:
        // Same anchor: its centre x 60 minus half of 80 gives x = 20.
        x = a.center().x() - content.width() / 2.0;
        break;
    }
    return QRect(qRound(x), qRound(y), content.width(), content.height());
}

Qt::Alignment dropDownContentAlignment(MenuPosition position)
{
    switch (position) {
    case MenuPosition::topStart:
        return Qt::AlignBottom | Qt::AlignLeading;
    case MenuPosition::topEnd:
        return Qt::AlignBottom | Qt::AlignTrailing;
    case MenuPosition::topCenter:
        return Qt::AlignBottom | Qt::AlignHCenter;
    case MenuPosition::bottomStart:
        return Qt::AlignTop | Qt::AlignLeading;
    case MenuPosition::bottomEnd:
        return Qt::AlignTop | Qt::AlignTrailing;
    case MenuPosition::bottomCenter:
        return Qt::AlignTop | Qt::AlignHCenter;
    }
    // Reached only for a value outside the enum; it falls back to bottomStart's alignment.
    return Qt::AlignTop | Qt::AlignLeading;
}
