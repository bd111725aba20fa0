#include "ui/screens/carousels/hero_item.h"

#include "ui/style/app_assets.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"

#include <QLinearGradient>
#include <QPainter>

using quillary::TextStyleRole;

namespace {

void paintPlaceholder(QPainter &painter, const QRectF &box, int index)
{
    // Deep, calm colours with a soft diagonal sheen: each item its own hue.
    const int hue = (205 + index * 47) % 360;
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor::fromHsl(hue, 110, 92));
    gradient.setColorAt(1, QColor::fromHsl((hue + 40) % 360, 90, 46));
    painter.fillRect(box, gradient);
    const qreal glyph = std::min<qreal>(56, box.height() / 4);
    const QRectF icon(box.center().x() - glyph / 2, box.center().y() - glyph, glyph, glyph);
    MaterialIcon::paint(painter, icon, QStringLiteral("image"), QColor(255, 255, 255, 110),
                        MaterialIcon::Variant::outlined);
}

} // namespace

QString HeroItem::subtitle()
{
    return QStringLiteral("Sponsored | Season 1 Now Streaming");
}

void HeroItem::paint(QPainter &painter, const QRectF &rect, int index, const QString &picture,
                     const QString &title, qreal layoutWidth, Qt::LayoutDirection direction)
{
    const qreal width = std::max(layoutWidth, rect.width());
    const QRectF box(rect.center().x() - width / 2, rect.top(), width, rect.height());
    if (AppAssets::exists(picture))
        AppAssets::paintCover(&painter, box, picture);
    else
        paintPlaceholder(painter, box, index);

    // A gentle shade behind the texts keeps white legible on light pictures.
    QLinearGradient shade(box.left(), box.bottom() - 140, box.left(), box.bottom());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    painter.fillRect(QRectF(box.left(), box.bottom() - 140, box.width(), 140), shade);

    const QFont titleFont = PaintUtil::font(TextStyleRole::headlineLarge);
    const QFont lineFont = PaintUtil::font(TextStyleRole::bodyMedium);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF lineMetrics(lineFont);
    // The texts start at the visible item's edge, so they read whatever part of the picture
    // shows; a narrow item cuts them off.
    const qreal textWidth = rect.width() - 2 * kTextPadding;
    if (textWidth <= 0)
        return;
    const qreal lineTop = rect.bottom() - kTextPadding - lineMetrics.height();
    const qreal titleTop = lineTop - titleMetrics.height();
    // Cut off at the edge rather than wrapped (drawText clips to its rectangle).
    const int align
        = int((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QRectF(rect.left() + kTextPadding, titleTop, textWidth, titleMetrics.height()),
                     align, title);
    painter.setFont(lineFont);
    painter.drawText(QRectF(rect.left() + kTextPadding, lineTop, textWidth, lineMetrics.height()),
                     align, subtitle());
}
