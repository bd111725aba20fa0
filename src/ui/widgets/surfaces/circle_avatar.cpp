/*
 * Paints a round avatar with its initials centred in it. The colours are kept as raw scheme-role
 * ints, with -1 meaning "none given", and paintEvent resolves them against the current theme on
 * every paint, so a theme change shows on the next repaint. The widget has a fixed size policy,
 * and its size hint is the circle's diameter.
 */
#include "ui/widgets/surfaces/circle_avatar.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QPainter>
#include <QtMath>

using namespace quillary;

CircleAvatar::CircleAvatar(const QString &initials, qreal radius, QWidget *parent)
    : QWidget(parent)
    , m_initials(initials)
    , m_radius(radius)
{
    AccessibleState::setRole(this, QAccessible::Graphic);
    setAccessibleName(initials);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CircleAvatar::setColors(SchemeColor background, SchemeColor foreground)
{
    // Kept as int so that the default of -1 can mark "no role", which paintEvent turns into the
    // primary container pair.
    m_background = int(background);
    m_foreground = int(foreground);
    update();
}

QSize CircleAvatar::sizeHint() const
{
    // Rounded up so that a fractional radius still fits: a radius of 20.5 gives a hint of 41 by
    // 41.
    const int d = qCeil(2 * m_radius);
    return QSize(d, d);
}

void CircleAvatar::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const ThemeColorScheme &cs = theme.colorScheme;
    const QColor background = m_background < 0 ? QColor(cs.primaryContainer())
                                               : QColor(cs.color(SchemeColor(m_background)));
    const QColor foreground = m_foreground < 0 ? QColor(cs.onPrimaryContainer())
                                               : QColor(cs.color(SchemeColor(m_foreground)));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal d = 2 * m_radius;
    // The circle is centred in the widget, so a widget larger than its hint keeps the avatar in
    // the middle.
    const QRectF circle((width() - d) / 2, (height() - d) / 2, d, d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(circle);
    QFont font = PaintUtil::font(theme, TextStyleRole::titleMedium);
    // The text is 0.8 of the radius high, but at least 8 px: radius 20 gives 16 px, radius 32
    // gives 26 (25.6 rounded), and radius 5 gives 8.
    font.setPixelSize(std::max(8, qRound(m_radius * 0.8)));
    painter.setFont(font);
    painter.setPen(foreground);
    PaintUtil::drawText(painter, circle, Qt::AlignCenter, m_initials);
}
