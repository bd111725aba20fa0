/*
 * Paints a contact row itself: the background (tinted when selected), a state layer for hover,
 * press and focus, then the name and the last message, stacked and centred vertically in the space
 * after the avatar. Only the avatar is a child widget. resizeEvent positions it and textRect
 * computes the matching text area, and both are mirrored for right-to-left. The two rely on the
 * same padding constants.
 */
#include "ui/screens/chat/conversation_tile.h"

#include "ui/screens/chat/chat_avatar.h"
#include "ui/style/paint_util.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"
#include "ui/widgets/page/asset_picture.h"

#include <QEvent>
#include <QPainter>

using namespace quillary;

namespace {
constexpr int kStartPadding = 16;
constexpr int kEndPadding = 24;
constexpr int kGap = 16;
// The primary colour's share of the selected background: 5 % primary over 95 % surface.
constexpr qreal kSelectedTint = 0.05;
} // namespace

ConversationTile::ConversationTile(const ChatUser &user, bool selected, std::function<void()> onTap,
                                   QWidget *parent)
    : QAbstractButton(parent)
    , m_user(user)
    , m_selected(selected)
    , m_avatar(makeChatAvatar(user.avatar, kAvatarRadius, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setText(user.name);
    setAccessibleName(user.name);
    setAccessibleDescription(user.lastMessage);
    // A null callback leaves the tile clickable but connected to nothing.
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

QSize ConversationTile::sizeHint() const
{
    // 320 is only a preferred width. The Expanding policy lets the layout stretch the tile to the
    // list's width.
    return {320, kHeight};
}

QSize ConversationTile::minimumSizeHint() const
{
    // The smallest width that fits padding, avatar, gap and end padding: 16 + 50 + 16 + 24 = 106
    // by 72, leaving zero width for text.
    return {kStartPadding + 2 * kAvatarRadius + kGap + kEndPadding, kHeight};
}

QColor ConversationTile::background() const
{
    const ThemeData &theme = Theme::current();
    const QColor surface = theme.colorScheme.surface();
    if (!m_selected)
        return surface;
    const QColor tint = theme.colorScheme.primary();
    const qreal a = kSelectedTint;
    // Mixes channel by channel. For example, a surface red of 1.0 and a primary red of 0.4 give
    // 1.0·0.95 + 0.4·0.05 = 0.97. The alpha is not carried over, so the result is opaque.
    return QColor::fromRgbF(surface.redF() * (1 - a) + tint.redF() * a,
                            surface.greenF() * (1 - a) + tint.greenF() * a,
                            surface.blueF() * (1 - a) + tint.blueF() * a);
}

QRectF ConversationTile::textRect() const
{
    const qreal start = kStartPadding + 2 * kAvatarRadius + kGap;
    // The width is clamped at 0, so a tile narrower than 106 gets an empty text box rather than a
    // negative one.
    QRectF r(start, 0, std::max(0.0, width() - start - kEndPadding), height());
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(width() - r.right());
    return r;
}

void ConversationTile::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    const int d = 2 * kAvatarRadius;
    const int x
        = layoutDirection() == Qt::RightToLeft ? width() - kStartPadding - d : kStartPadding;
    // (72 - 50) / 2 = 11 centres the 50-wide avatar vertically. In right-to-left the avatar sits
    // 16 from the right edge.
    m_avatar->move(x, (height() - d) / 2);
}

bool ConversationTile::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Entering or leaving does not repaint by itself, so an update is requested to show or
        // hide the hover layer.
        update();
        break;
    case QEvent::LayoutDirectionChange:
        // Reuses the resize logic to move the avatar to the other side after a direction change.
        resizeEvent(nullptr);
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void ConversationTile::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.fillRect(rect(), background());
    QPainterPath whole;
    whole.addRect(QRectF(rect()));
    StateLayerLevels levels;
    // Each level is either fully on or off. StateLayer::paint draws them in the onSurface colour
    // over the whole tile.
    levels.hovered = underMouse() ? 1 : 0;
    levels.pressed = isDown() ? 1 : 0;
    levels.focused = hasFocus() ? 1 : 0;
    StateLayer::paint(painter, whole, theme.colorScheme.onSurface(), levels);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute keeps Left and Right literal, so Qt does not mirror the already mirrored side
    // a second time.
    const int align = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    const QRectF text = textRect();
    QFont title = PaintUtil::font(theme, TextStyleRole::bodyLarge);
    title.setBold(true);
    QFont subtitle = PaintUtil::font(theme, TextStyleRole::bodyMedium);
    const QFontMetricsF tm(title);
    const QFontMetricsF sm(subtitle);
    // The two lines are centred as a block. With line heights 24 and 20 in a 72 tile, top is 14
    // and the subtitle starts at 38.
    const qreal top = (height() - tm.height() - sm.height()) / 2;

    painter.setFont(title);
    painter.setPen(theme.colorScheme.onSurface().toQColor());
    PaintUtil::drawText(painter, QRectF(text.left(), top, text.width(), tm.height()),
                        align | Qt::AlignVCenter,
                        tm.elidedText(m_user.name, Qt::ElideRight, text.width()));
    painter.setFont(subtitle);
    painter.setPen(theme.colorScheme.onSurfaceVariant().toQColor());
    PaintUtil::drawText(painter, QRectF(text.left(), top + tm.height(), text.width(), sm.height()),
                        align | Qt::AlignVCenter,
                        sm.elidedText(m_user.lastMessage, Qt::ElideRight, text.width()));
}
