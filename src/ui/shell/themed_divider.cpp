/*
 * Fixes the thin side to one pixel when built and fills the whole rect with the current divider
 * colour on each paint, so a theme change shows on the next repaint.
 */
#include "ui/shell/themed_divider.h"

#include "ui/style/theme.h"

#include <QPainter>

ThemedDivider::ThemedDivider(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void ThemedDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::current().dividerColor.toQColor());
}
