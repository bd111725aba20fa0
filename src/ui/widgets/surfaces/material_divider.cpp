/*
 * Draws one line across the middle of the widget's thin axis, with the divider theme's thickness
 * and colour read at paint time. The widget's extent across the line comes from space(), which
 * sizeHint returns on both axes. The expanding policy along the line lets layouts stretch it.
 * Indent changes only repaint, while a space change asks the layout for new geometry.
 */
#include "ui/widgets/surfaces/material_divider.h"

#include "ui/style/theme.h"

#include <QPainter>
#include <QtMath>

MaterialDivider::MaterialDivider(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setSizePolicy(orientation == Qt::Horizontal
                      ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                      : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
}

void MaterialDivider::setIndent(qreal start, qreal end)
{
    m_indent = start;
    m_endIndent = end;
    update();
}

void MaterialDivider::setSpace(qreal space)
{
    m_space = space;
    updateGeometry();
}

void MaterialDivider::setLineShown(bool shown)
{
    m_lineShown = shown;
    update();
}

qreal MaterialDivider::space() const
{
    // A negative m_space, with a default of -1, means unset, and the theme's space is used
    // instead; setSpace(0) gives a zero-sized divider.
    return m_space >= 0 ? m_space : Theme::current().dividerTheme.space;
}

QSize MaterialDivider::sizeHint() const
{
    const int s = qCeil(space());
    return QSize(s, s);
}

void MaterialDivider::paintEvent(QPaintEvent *)
{
    if (!m_lineShown)
        return;
    const quillary::DividerThemeData &t = Theme::current().dividerTheme;
    QPainter painter(this);
    const QRectF r(rect());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (m_orientation == Qt::Horizontal) {
        // The start indent maps to the left edge in left-to-right and to the right edge in
        // right-to-left, e.g. indents 16 and 0 leave a 16-pixel gap on the right when mirrored.
        const qreal left = rtl ? m_endIndent : m_indent;
        const qreal right = rtl ? m_indent : m_endIndent;
        painter.fillRect(
            QRectF(left, r.center().y() - t.thickness / 2, r.width() - left - right, t.thickness),
            t.color.toQColor());
    } else {
        // Vertical lines take their indents from the top and bottom and are unaffected by layout
        // direction.
        painter.fillRect(QRectF(r.center().x() - t.thickness / 2, m_indent, t.thickness,
                                r.height() - m_indent - m_endIndent),
                         t.color.toQColor());
    }
}
