#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The Material badge on a destination's icon: a small dot for " ", otherwise a pill with the
// text, in the scheme's error colours, over the icon's top end corner.
class NavigationBadge
{
public:
    static void paint(QPainter &painter, const QRectF &icon, const QString &text, bool rtl);
    // The badge's outline for an icon (empty for no badge).
    static QRectF rect(const QRectF &icon, const QString &text, bool rtl);
};
