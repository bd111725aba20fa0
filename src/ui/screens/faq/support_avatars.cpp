/*
 * Draws a row of overlapping round pictures sized to their count.
 */
#include "ui/screens/faq/support_avatars.h"

#include "ui/style/app_assets.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

SupportAvatars::SupportAvatars(QStringList pictures, QWidget *parent)
    : QWidget(parent)
    , m_pictures(std::move(pictures))
{
    // The size is fixed from the pictures given here, and they cannot change afterwards.
    setFixedSize(sizeHint());
}

QSize SupportAvatars::sizeHint() const
{
    const int count = int(m_pictures.size());
    // Three pictures give 2 × 30 + 50 = 110 wide and 50 high; no pictures give 0 width.
    return {count > 0 ? (count - 1) * kStep + 2 * kRadius : 0, 2 * kRadius};
}

void SupportAvatars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_pictures.size(); ++i) {
        // Right to left, the first circle is at the right end: at width 110, x runs 60, 30, 0.
        // Each later picture covers the 20-pixel overlap of the one before.
        const int x = rtl ? width() - 2 * kRadius - i * kStep : i * kStep;
        const QRectF circle(x, 0, 2 * kRadius, 2 * kRadius);
        QPainterPath path;
        path.addEllipse(circle);
        painter.save();
        painter.setClipPath(path);
        painter.fillPath(path, Theme::current().colorScheme.surfaceContainerHighest().toQColor());
        AppAssets::paint(&painter, circle, m_pictures.at(i));
        painter.restore();
    }
}
