#include "ui/screens/crypto_dashboard/coin_card.h"

#include "ui/style/app_assets.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/rounded_surface.h"
#include "ui/style/theme.h"
#include "ui/widgets/page/picture_paint.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

using quillary::TextStyleRole;

namespace {

constexpr int kPadding = 16;
constexpr int kTile = 40; // 24-pixel icon padded by 8
constexpr int kIcon = 24;
constexpr int kArrow = 16;
constexpr qreal kRadius = 12;
constexpr qreal kTileRadius = 8;

QFont weighted(TextStyleRole role, int weight)
{
    QFont font = PaintUtil::font(role);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The coin's glyph in white: the coin pictures are white glyphs on a disc of the coin's colour,
// so only their light pixels are kept (the disc gives way to the card's accent tile).
QPixmap renderWhiteIcon(const QString &name, qreal dpr)
{
    QImage image = AppAssets::pixmap(name, QSize(kIcon, kIcon), dpr)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int light = std::min({qRed(p), qGreen(p), qBlue(p)});
            const double keep = std::clamp((light - 180) / 75.0, 0.0, 1.0);
            line[x] = qRgba(255, 255, 255, qRound(qAlpha(p) * keep));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// The white glyph, made once per picture and pixel ratio (it does not depend on the theme) while
// pictures are kept.
QPixmap whiteIcon(const QString &name, qreal dpr)
{
    if (!PicturePaint::caching())
        return renderWhiteIcon(name, dpr);
    static QHash<QString, QPixmap> made;
    const QString key = name + QLatin1Char('@') + QString::number(dpr, 'f', 3);
    auto found = made.constFind(key);
    if (found == made.constEnd())
        found = made.insert(key, renderWhiteIcon(name, dpr));
    return *found;
}

} // namespace

CoinCard::CoinCard(const CryptoDashboardCard &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
{
    setAccessibleName(data.symbol);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CoinCard::sizeHint() const
{
    const QFontMetrics value(weighted(TextStyleRole::headlineSmall, 700));
    const int firstRow
        = std::max(kTile, QFontMetrics(PaintUtil::font(TextStyleRole::titleLarge)).height());
    return {260, kPadding + firstRow + 16 + value.height() + kPadding};
}

QSize CoinCard::minimumSizeHint() const
{
    return {200, sizeHint().height()};
}

void CoinCard::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The card's texts are Latin demonstration texts ("+2.20%", "@mayalind") that read left to
    // right in every language; only the arrangement is mirrored (by place() and the alignments,
    // which the painter must not flip a second time).
    painter.setLayoutDirection(Qt::LeftToRight);
    // Rectangles are laid out left to right, then mirrored for right-to-left languages.
    auto place = [&](const QRectF &r) {
        return rtl ? QRectF(width() - r.right(), r.y(), r.width(), r.height()) : r;
    };
    const int startAlign = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const int endAlign = rtl ? Qt::AlignLeft : Qt::AlignRight;

    // A 1-wide outline centred half a pixel inside the edge, from the rounded surface's pieces.
    RoundedSurface::paint(painter, QRectF(rect()),
                          {.fill = PaintUtil::withAlpha(m_data.accent, 0.1),
                           .radius = kRadius + 0.5,
                           .outline = PaintUtil::withAlpha(m_data.accent, 0.3),
                           .outlineWidth = 1});

    const QFont titleFont = PaintUtil::font(theme, TextStyleRole::titleLarge);
    const int firstRow = std::max(kTile, QFontMetrics(titleFont).height());
    const QRectF tile = place(QRectF(kPadding, kPadding + (firstRow - kTile) / 2.0, kTile, kTile));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_data.accent);
    painter.drawRoundedRect(tile, kTileRadius, kTileRadius);
    const QPixmap icon = whiteIcon(m_data.icon, devicePixelRatioF());
    painter.drawPixmap(tile.center() - QPointF(kIcon / 2.0, kIcon / 2.0), icon);

    const QColor onSurface = PaintUtil::scheme(theme, quillary::SchemeColor::onSurface);
    const QRectF row(kPadding, kPadding, width() - 2 * kPadding, firstRow);
    painter.setPen(onSurface);
    painter.setFont(titleFont);
    painter.drawText(
        place(QRectF(kPadding + kTile + 8, kPadding, row.width() - kTile - 8, firstRow)),
        startAlign | Qt::AlignVCenter, m_data.symbol);

    const QColor trend = CryptoData::trendColor(m_data.rising);
    QFont changeFont = titleFont;
    changeFont.setWeight(QFont::DemiBold);
    const int changeWidth = QFontMetrics(changeFont).horizontalAdvance(m_data.change);
    painter.setFont(changeFont);
    painter.setPen(trend);
    const QRectF changeRect(row.right() - changeWidth, kPadding, changeWidth, firstRow);
    painter.drawText(place(changeRect), Qt::AlignCenter, m_data.change);
    const QRectF arrowRect(changeRect.left() - kArrow, kPadding + (firstRow - kArrow) / 2.0, kArrow,
                           kArrow);
    MaterialIcon::paint(
        painter, place(arrowRect),
        m_data.rising ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward"), trend);

    const QFont amountFont = weighted(TextStyleRole::headlineSmall, 700);
    const int valueTop = kPadding + firstRow + 16;
    const int valueHeight = QFontMetrics(amountFont).height();
    painter.setPen(onSurface);
    painter.setFont(amountFont);
    const QRectF second(kPadding, valueTop, row.width(), valueHeight);
    painter.drawText(place(second), startAlign | Qt::AlignVCenter, m_data.amount);
    painter.setFont(PaintUtil::font(theme, TextStyleRole::bodyLarge));
    painter.drawText(place(second), endAlign | Qt::AlignVCenter, m_data.value);
}
