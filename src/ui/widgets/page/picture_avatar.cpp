/*
 * Shows a named picture clipped to a circle in a fixed square twice the radius wide, painted
 * through PicturePaint::circle, which may reuse a cached image.
 */
#include "ui/widgets/page/picture_avatar.h"

#include "ui/widgets/page/picture_paint.h"

#include <QPainter>

PictureAvatar::PictureAvatar(const QString &picture, int radius, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_radius(radius)
{
    // Radius 24 gives a fixed 48×48 widget.
    setFixedSize(sizeHint());
}

QSize PictureAvatar::sizeHint() const
{
    return {2 * m_radius, 2 * m_radius};
}

void PictureAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PicturePaint::circle(painter, QRectF(rect()), m_picture);
}
