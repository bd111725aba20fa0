/*
 * Paints a top bar button holding the notifications icon and a round badge with the count, with
 * the same state-layer ink and focus ring as the other top bar icons. The badge is drawn rotated
 * by 360 degrees times m_turn's value. showEvent starts that turn on the first show only, and the
 * animator's callback repaints on each step. The count is fixed at construction.
 */
#include "ui/shell/notification_bell.h"

#include "ui/shell/top_bar_icon_button.h"
#include "ui/style/focus_ring.h"
#include "ui/style/ink_controller.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QPainter>
#include <QStyleOption>

using namespace quillary;

NotificationBell::NotificationBell(int count, QWidget *parent)
    : QAbstractButton(parent)
    , m_count(count)
    , m_turn(0, [this] { update(); })
{
    setObjectName(QStringLiteral("notificationBell"));
    CatalogueName::setName(this, QStringLiteral("a11y.shell.notifications"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    InkController::attach(this);
}

QSize NotificationBell::sizeHint() const
{
    // A 40 by 40 button with 8 on either side; paintEvent takes the same 8 off each side.
    return QSize(8 + 40 + 8, 40);
}

void NotificationBell::showEvent(QShowEvent *event)
{
    QAbstractButton::showEvent(event);
    // m_turned keeps a later show (after a hide) from turning the badge again.
    if (!m_turned) {
        m_turned = true;
        // One full turn: value 0 to 1 over 600.
        m_turn.run(0, 1, 600);
    }
}

void NotificationBell::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For the hinted 56x40 the button spans x 8 to 48.
    const QRectF button(8, 0, width() - 16, height());
    QStyleOption option;
    option.initFrom(this);
    const QColor iconColor = TopBarIconButton::iconColor();
    StateLayer::paint(painter, Shape::stadium(button), iconColor,
                      InkController::levelsFor(this, &option));
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, button.adjusted(2, 2, -2, -2), button.height() / 2 - 2, button,
                         theme.colorScheme.secondary());
    // The 24 by 24 glyph is centred in the button.
    const QRectF glyph(button.center().x() - 12, button.center().y() - 12, 24, 24);
    MaterialIcon::paint(painter, glyph, QStringLiteral("notifications"), iconColor,
                        MaterialIcon::Variant::outlined);

    // The badge at the icon's top end.
    QFont font = PaintUtil::font(TextStyleRole::labelSmall);
    font.setPixelSize(10);
    const QFontMetricsF fm(font);
    // 5 of padding around the text would cover the bell; the badge keeps 3 around the digit.
    const double side = std::max(fm.height(), fm.horizontalAdvance(QString::number(m_count))) + 3;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The badge centre is 1 in from the glyph's end corner and 3 below its top; right to left
    // takes the glyph's left.
    const QPointF centre(rtl ? glyph.left() + 1 : glyph.right() - 1, glyph.top() + 3);
    painter.save();
    // Translating before rotating turns the badge about its own centre; save and restore keep this
    // off anything painted later.
    painter.translate(centre);
    painter.rotate(360 * m_turn.value());
    const QRectF badge(-side / 2, -side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colorScheme.primaryContainer().toQColor());
    painter.drawEllipse(badge);
    painter.setFont(font);
    painter.setPen(theme.colorScheme.onPrimaryContainer().toQColor());
    painter.drawText(badge, Qt::AlignCenter, QString::number(m_count));
    painter.restore();
}
