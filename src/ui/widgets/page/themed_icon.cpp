/*
 * Paints a Material icon over its whole fixed square. The colour is taken from the installed theme
 * through the ColorFn on every paint, so a theme change shows on the next repaint.
 */
#include "ui/widgets/page/themed_icon.h"

#include "ui/style/theme.h"

#include <QPainter>

ThemedIcon::ThemedIcon(const QString &name, int size, ColorFn color, MaterialIcon::Variant variant,
                       QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_color(std::move(color))
    , m_variant(variant)
{
    setFixedSize(size, size);
}

QColor ThemedIcon::color() const
{
    return m_color(Theme::current());
}

void ThemedIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    MaterialIcon::paint(painter, QRectF(rect()), m_name, color(), m_variant);
}
