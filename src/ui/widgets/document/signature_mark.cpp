#include "ui/widgets/document/signature_mark.h"

#include "theme/data/theme_data.h"
#include "ui/style/app_assets.h"
#include "ui/style/app_fonts.h"
#include "ui/style/theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The signer's name fills this share of the box's height.
constexpr qreal kNameHeightShare = 0.8;
constexpr qreal kWidthPerHeight = 4;

QFont signatureFont(qreal height)
{
    QFont font(AppFonts::signatureFamily());
    font.setPixelSize(qMax(1, qRound(height * kNameHeightShare)));
    return font;
}

} // namespace

namespace SignatureMark {

void paint(QPainter *painter, const QRectF &rect, const QString &asset, const QString &signer,
           const QColor &ink, Qt::LayoutDirection direction)
{
    if (AppAssets::exists(asset)) {
        AppAssets::paint(painter, rect, asset);
        return;
    }
    painter->save();
    painter->setFont(signatureFont(rect.height()));
    painter->setPen(ink);
    const Qt::Alignment start = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter->drawText(rect, int(start | Qt::AlignVCenter), signer);
    painter->restore();
}

} // namespace SignatureMark

SignatureWidget::SignatureWidget(const QString &asset, const QString &signer, int height,
                                 QWidget *parent)
    : QWidget(parent)
    , m_asset(asset)
    , m_signer(signer)
    , m_height(height)
{
    setFixedHeight(height);
    setAccessibleName(signer);
}

QSize SignatureWidget::sizeHint() const
{
    const qreal nameWidth = QFontMetricsF(signatureFont(m_height)).horizontalAdvance(m_signer);
    return {int(std::ceil(qMax(nameWidth, m_height * kWidthPerHeight))), m_height};
}

void SignatureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SignatureMark::paint(&painter, QRectF(rect()), m_asset, m_signer,
                         Theme::current().colorScheme.onSurface().toQColor(), layoutDirection());
}
