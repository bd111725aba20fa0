/*
 * Paints a named AppAssets picture at a fixed height, scaled to fit or covering the box, clipped
 * to optional rounded corners; a missing asset is painted into a centred square, so its
 * placeholder does not stretch across a wide row.
 */
#include "ui/widgets/page/asset_picture.h"

#include "ui/style/app_assets.h"

#include <QPainter>
#include <QPainterPath>

AssetPicture::AssetPicture(const QString &name, int height, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_height(height)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The width follows the layout; the height changes only through setPictureHeight.
    setFixedHeight(height);
}

void AssetPicture::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
}

void AssetPicture::setPictureHeight(int height)
{
    m_height = height;
    setFixedHeight(height);
    updateGeometry();
}

void AssetPicture::setCover(bool cover)
{
    m_cover = cover;
    update();
}

void AssetPicture::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

QSize AssetPicture::sizeHint() const
{
    // A square hint: height 120 gives 120×120, which the layout may widen.
    return {m_height, m_height};
}

void AssetPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target = contentsRect();
    if (m_radius > 0) {
        QPainterPath corners;
        corners.addRoundedRect(target, m_radius, m_radius);
        painter.setClipPath(corners);
    }
    // Cover applies only to an existing asset; a missing one falls through to the placeholder
    // square.
    if (m_cover && AppAssets::exists(m_name)) {
        AppAssets::paintCover(&painter, target, m_name);
        return;
    }
    if (!AppAssets::exists(m_name)) {
        // The placeholder keeps a square's proportions rather than filling a wide row.
        target.setWidth(qMin(target.width(), target.height()));
        // A 300×100 contents rect becomes a 100×100 square centred at 150,50.
        target.moveCenter(QRectF(contentsRect()).center());
    }
    AppAssets::paint(&painter, target, m_name);
}
