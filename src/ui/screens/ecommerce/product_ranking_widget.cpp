/*
 * Builds the product ranking card with one row, 16 pixels apart, for each record of the ranking
 * data, in the data's order. Each row runs left to right: a painted picture tile, a stretching
 * text column with name, brand and the price-and-stock line, and a centred sold count over "sold".
 * The price and stock texts come from the widget's two static formatters.
 */
#include "ui/screens/ecommerce/product_ranking_widget.h"

#include "core/real_format.h"
#include "ui/screens/ecommerce/ecommerce_data.h"
#include "ui/style/app_assets.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 25;
constexpr int kTile = 60;

// The product's picture on a rounded tile of the highest surface container.
class PictureTile : public QWidget
{
public:
    PictureTile(const QString &picture, QWidget *parent)
        : QWidget(parent)
        , m_picture(picture)
    {
        // A fixed 60-pixel square, so the pictures line up down the card whatever their source
        // size.
        setFixedSize(kTile, kTile);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The tile colour is read from the current theme each time the tile is painted.
        painter.setBrush(PaintUtil::scheme(Theme::current(), SchemeColor::surfaceContainerHighest));
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        // Inset by 8 pixels on each side: a 44-pixel picture inside the 60-pixel tile.
        AppAssets::paint(&painter, QRectF(rect()).adjusted(8, 8, -8, -8), m_picture);
    }

private:
    QString m_picture;
};

QWidget *productRow(const ProductRankingData &product)
{
    auto *row = new QWidget;
    row->setObjectName(product.productName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new PictureTile(product.image, row));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new ThemedLabel(product.productName, TextStyleRole::titleMedium, row));
    texts->addWidget(new ThemedLabel(product.brand, TextStyleRole::bodySmall, row));
    auto *price = new QHBoxLayout;
    price->setSpacing(12);
    price->addWidget(new ThemedLabel(ProductRankingWidget::priceText(product.price),
                                     TextStyleRole::bodyMedium, row));
    price->addWidget(new ThemedLabel(ProductRankingWidget::stockText(product.stock),
                                     TextStyleRole::bodyMedium, row));
    // The stretch keeps the price and stock together at the left.
    price->addStretch(1);
    texts->addLayout(price);
    // Stretch 1 gives the text column the width left between the tile and the sold column.
    layout->addLayout(texts, 1);

    auto *sold = new QVBoxLayout;
    sold->setSpacing(0);
    sold->addWidget(new ThemedLabel(QString::number(product.sold), TextStyleRole::titleLarge, row),
                    0, Qt::AlignHCenter);
    sold->addWidget(new ThemedLabel(QStringLiteral("sold"), TextStyleRole::bodySmall, row), 0,
                    Qt::AlignHCenter);
    layout->addLayout(sold);
    return row;
}
} // namespace

QString ProductRankingWidget::priceText(double price)
{
    return QLatin1Char('$') + formatReal(price);
}

QString ProductRankingWidget::stockText(int stock)
{
    return QStringLiteral("stock: ") + QString::number(stock);
}

ProductRankingWidget::ProductRankingWidget(QWidget *parent)
    : DashboardCard(QStringLiteral("Product Ranking"), kPadding, parent)
{
    body()->setSpacing(16);
    for (const ProductRankingData &product : EcommerceData::productRankings())
        body()->addWidget(productRow(product));
}
