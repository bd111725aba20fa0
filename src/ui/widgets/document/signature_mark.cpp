/*
 * Draws a signature asset at a fixed height, with its width taken from the picture's own
 * proportions. sizeHint looks the asset up again on each call, and paintEvent uses that hint, so
 * the drawn width and the hinted width come from the same sum.
 */
#include "ui/widgets/document/signature_mark.h"

#include "ui/style/app_assets.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
// The width of a picture that has no size of its own, per unit of height.
constexpr qreal kFallbackAspect = 4;
} // namespace

SignatureWidget::SignatureWidget(const QString &asset, int height, QWidget *parent)
    : QWidget(parent)
    , m_asset(asset)
    , m_height(height)
{
    setFixedHeight(height);
    CatalogueName::setName(this, QStringLiteral("a11y.invoice.signature"));
}

QSize SignatureWidget::sizeHint() const
{
    const QString path = AppAssets::path(m_asset);
    QSizeF natural;
    if (path.endsWith(QLatin1String(".svg")))
        natural = QSvgRenderer(path).defaultSize();
    else if (!path.isEmpty())
        natural = QPixmap(path).size();
    // A picture with no usable height, including the case of no path at all, falls back to 4 wide
    // per unit of height. For example, at height 30 a 300×100 picture gives ceil(30 × 3) = 90, and
    // the fallback gives 120.
    const qreal aspect
        = natural.height() > 0 ? natural.width() / natural.height() : kFallbackAspect;
    return {int(std::ceil(m_height * aspect)), m_height};
}

void SignatureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hint is bounded by the widget's own size, so the picture is never drawn past the
    // widget's edge. In right-to-left layouts it is pushed against the right edge, which is the
    // start of the box.
    const QSize picture = sizeHint().boundedTo(size());
    const int x = layoutDirection() == Qt::RightToLeft ? width() - picture.width() : 0;
    AppAssets::paint(&painter, QRectF(QPointF(x, 0), QSizeF(picture)), m_asset);
}
