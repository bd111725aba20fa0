/*
 * Paints one featured offer as a drawn card: a cover picture across the top, then the owner row, a
 * divider, the price row and a row of remaining time and views. sizeHint adds the same row heights
 * and gaps in the same order that paintEvent steps its y through, so the two must change together.
 * Rectangles are worked out left to right and mirrored by one helper for right-to-left languages;
 * colours come from the current theme at paint time.
 */
#include "ui/screens/crypto_dashboard/featured_offer_card.h"

#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/rounded_surface.h"
#include "ui/style/theme.h"
#include "ui/widgets/page/picture_paint.h"

#include <QPainter>
#include <QPainterPath>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {

// Padding below the picture and at both sides; rows span the width less twice this.
constexpr int kPad = 12;
constexpr qreal kRadius = 12;
constexpr int kAvatar = 40;
constexpr int kCoin = 16;
constexpr int kMetaIcon = 16;

QFont bold(TextStyleRole role)
{
    QFont font = PaintUtil::font(role);
    font.setBold(true);
    return font;
}

// Height of two stacked lines, the top one optionally bold; paintEvent measures the owner and
// price blocks the same way, as name height plus small height.
int lines(TextStyleRole top, TextStyleRole below, bool topBold)
{
    const QFont first = topBold ? bold(top) : PaintUtil::font(top);
    return QFontMetrics(first).height() + QFontMetrics(PaintUtil::font(below)).height();
}

} // namespace

FeaturedOfferCard::FeaturedOfferCard(const FeaturedBtcCard &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
{
    setAccessibleName(data.ownerName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Picture, padding, owner row (at least the avatar), 12, the 1-pixel divider, 12, price block, 12,
// meta row (at least the icon), padding; the width is kPreferredWidth.
QSize FeaturedOfferCard::sizeHint() const
{
    const int owner
        = std::max(kAvatar, lines(TextStyleRole::titleMedium, TextStyleRole::bodySmall, true));
    const int price = lines(TextStyleRole::titleMedium, TextStyleRole::bodySmall, true);
    const int meta
        = std::max(kMetaIcon, QFontMetrics(PaintUtil::font(TextStyleRole::bodySmall)).height());
    return {kPreferredWidth, kImageHeight + kPad + owner + 12 + 1 + 12 + price + 12 + meta + kPad};
}

QSize FeaturedOfferCard::minimumSizeHint() const
{
    // The width may shrink to 180, but the height stays that of the hint.
    return {180, sizeHint().height()};
}

void FeaturedOfferCard::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The card's texts are Latin demonstration texts ("+2.20%", "@mayalind") that read left to
    // right in every language; only the arrangement is mirrored (by place() and the alignments,
    // which the painter must not flip a second time).
    painter.setLayoutDirection(Qt::LeftToRight);
    // Mirrors a rectangle in the widget's width: at width 300, x from 12 to 52 becomes 248 to 288.
    auto place = [&](const QRectF &r) {
        return rtl ? QRectF(width() - r.right(), r.y(), r.width(), r.height()) : r;
    };
    // Start and end alignments swap under right-to-left, matching the mirrored rectangles.
    const int start = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const int end = rtl ? Qt::AlignLeft : Qt::AlignRight;
    const QColor onSurface = PaintUtil::scheme(theme, SchemeColor::onSurface);
    const QColor muted = PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant);
    const QColor grey = QColor::fromRgba(MaterialColors::grey);

    // The picture inside the outline's middle line; the outline (1 wide, centred half a pixel
    // inside the edge) from the rounded surface's cached pieces.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kRadius, kRadius);
    painter.save();
    // Clipping to the rounded path rounds the picture's top corners to match the card.
    painter.setClipPath(outline);
    PicturePaint::cover(painter, QRectF(0, 0, width(), kImageHeight), m_data.image);
    painter.restore();
    // Drawn after the picture so the outline lies on top; the transparent fill leaves the picture
    // visible.
    RoundedSurface::paint(painter, QRectF(rect()),
                          {.fill = QColor(Qt::transparent),
                           .radius = kRadius + 0.5,
                           .outline = PaintUtil::withAlpha(grey, 0.6),
                           .outlineWidth = 1});

    const qreal inner = width() - 2 * kPad;
    qreal y = kImageHeight + kPad;

    // Owner: name over handle, avatar at the end.
    const QFont nameFont = bold(TextStyleRole::titleMedium);
    const QFont smallFont = PaintUtil::font(theme, TextStyleRole::bodySmall);
    const int nameH = QFontMetrics(nameFont).height();
    const int smallH = QFontMetrics(smallFont).height();
    // The owner row is at least the avatar's height, with the two text lines centred in it.
    const int ownerH = std::max(kAvatar, nameH + smallH);
    // For example ownerH 40 with text heights 22 and 16 gives a 1-pixel offset.
    const qreal textTop = y + (ownerH - nameH - smallH) / 2.0;
    painter.setPen(onSurface);
    painter.setFont(nameFont);
    // The text width leaves room for the avatar and an 8-pixel gap at the end.
    painter.drawText(place(QRectF(kPad, textTop, inner - kAvatar - 8, nameH)),
                     start | Qt::AlignVCenter, m_data.ownerName);
    painter.setPen(muted);
    painter.setFont(smallFont);
    painter.drawText(place(QRectF(kPad, textTop + nameH, inner - kAvatar - 8, smallH)),
                     start | Qt::AlignVCenter, m_data.ownerHandle);
    PicturePaint::circle(
        painter,
        place(QRectF(kPad + inner - kAvatar, y + (ownerH - kAvatar) / 2.0, kAvatar, kAvatar)),
        m_data.ownerAvatar);
    y += ownerH + 12;

    painter.setPen(QPen(PaintUtil::scheme(theme, SchemeColor::outlineVariant), 1));
    // At y + 0.5 the 1-wide line covers one pixel row instead of blurring over two.
    painter.drawLine(QPointF(kPad, y + 0.5), QPointF(kPad + inner, y + 0.5));
    // Matches the 1 + 12 that sizeHint adds after the owner row.
    y += 1 + 12;

    // Price: the label at the start, the coin with amount over price at the end.
    const int priceH = nameH + smallH;
    painter.setPen(onSurface);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyMedium));
    // The label takes the first half of the row; amount and price are aligned to the end.
    painter.drawText(place(QRectF(kPad, y, inner / 2, priceH)), start | Qt::AlignVCenter,
                     QStringLiteral("Price"));
    // The column is as wide as the wider of amount and price, so both end flush and the coin sits
    // before the column.
    const qreal amountW = std::max(QFontMetrics(nameFont).horizontalAdvance(m_data.amount),
                                   QFontMetrics(smallFont).horizontalAdvance(m_data.price));
    const qreal amountX = kPad + inner - amountW;
    painter.setFont(nameFont);
    painter.drawText(place(QRectF(amountX, y, amountW, nameH)), end | Qt::AlignVCenter,
                     m_data.amount);
    painter.setPen(muted);
    painter.setFont(smallFont);
    painter.drawText(place(QRectF(amountX, y + nameH, amountW, smallH)), end | Qt::AlignVCenter,
                     m_data.price);
    // The coin sits 6 pixels before the column, centred on the amount line.
    PicturePaint::contain(
        painter, place(QRectF(amountX - kCoin - 6, y + (nameH - kCoin) / 2.0, kCoin, kCoin)),
        m_data.coinIcon);
    y += priceH + 12;

    // Remaining time at the start, views at the end, each after a grey icon.
    const int metaH = std::max(kMetaIcon, smallH);
    const qreal timeW = QFontMetrics(smallFont).horizontalAdvance(m_data.remainingTime);
    const qreal viewsW = QFontMetrics(smallFont).horizontalAdvance(m_data.views);
    MaterialIcon::paint(painter,
                        place(QRectF(kPad, y + (metaH - kMetaIcon) / 2.0, kMetaIcon, kMetaIcon)),
                        QStringLiteral("schedule"), grey);
    painter.setPen(muted);
    // One pixel is added to the measured width, as for the views text below.
    painter.drawText(place(QRectF(kPad + kMetaIcon + 4, y, timeW + 1, metaH)),
                     start | Qt::AlignVCenter, m_data.remainingTime);
    // Shifted one pixel in so the views rectangle, viewsW + 1 wide, ends exactly at kPad + inner.
    const qreal viewsX = kPad + inner - viewsW - 1;
    // The views icon sits 4 pixels before its text, mirroring the time icon's gap.
    MaterialIcon::paint(
        painter,
        place(QRectF(viewsX - kMetaIcon - 4, y + (metaH - kMetaIcon) / 2.0, kMetaIcon, kMetaIcon)),
        QStringLiteral("visibility"), grey);
    painter.drawText(place(QRectF(viewsX, y, viewsW + 1, metaH)), end | Qt::AlignVCenter,
                     m_data.views);
}
