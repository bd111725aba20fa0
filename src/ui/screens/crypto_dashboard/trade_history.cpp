/*
 * Lays out the Trade History card. buildBody makes one TradeTile per entry of CryptoData::trades,
 * and each tile gets six parts from partsOf: coin, price with trend arrow, amount, volume, date
 * and type pill. A tile lays its parts out only once, in a sideways-scrolling strip on mobile or
 * spread across one row otherwise. So setScreenType changes the layout by building a fresh body
 * rather than reworking the tiles. TradeTile paints its own raised box and keeps kShadowOffset
 * pixels at the bottom for the shadow.
 */
#include "ui/screens/crypto_dashboard/trade_history.h"

#include "ui/screens/crypto_dashboard/trade_type_pill.h"
#include "ui/style/app_assets.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/picture_paint.h"
#include "ui/widgets/page/themed_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {

constexpr int kPad = 16;
// Height of the mobile strip, matching the 40-pixel coin picture.
constexpr int kStrip = 40;
constexpr qreal kRadius = 12;
constexpr int kShadowBlur = 10;
constexpr int kShadowOffset = 5;

// The coin picture at 40 pixels.
class CoinMark : public QWidget
{
public:
    explicit CoinMark(QString icon, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_icon(std::move(icon))
    {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        PicturePaint::contain(painter, QRectF(rect()), m_icon);
    }

private:
    QString m_icon;
};

// Wraps widgets in a margin-free row so each part acts as one item in the tile's layout. Parts are
// 6 apart unless a spacing is given.
QWidget *part(std::initializer_list<QWidget *> widgets, int spacing = 6)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget *w : widgets)
        row->addWidget(w, 0, Qt::AlignVCenter);
    return box;
}

QWidget *coinPart(const TradeHistoryData &trade)
{
    auto *names = new QWidget;
    auto *column = new QVBoxLayout(names);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ThemedLabel(trade.coinName, TextStyleRole::titleMedium));
    auto *symbol = new ThemedLabel(trade.symbol, TextStyleRole::bodySmall);
    column->addWidget(symbol);
    return part({new CoinMark(trade.coinIcon), names}, 8);
}

// The widgets are made without a parent and are adopted by whichever layout the tile puts them in.
// The order here is the order shown on screen.
QList<QWidget *> partsOf(const TradeHistoryData &trade)
{
    const bool rising = trade.rising;
    return {
        coinPart(trade),
        part({new ThemedLabel(trade.price, TextStyleRole::bodyMedium),
              new ThemedIcon(
                  rising ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward"), 16,
                  [rising](const quillary::ThemeData &) {
                      // rising is captured by value, so the colour depends only on the trade,
                      // whatever theme is passed in.
                      return CryptoData::trendColor(rising);
                  })}),
        part({new ThemedIcon(QStringLiteral("swap_horiz"), 20,
                             [](const quillary::ThemeData &) {
                                 return QColor::fromRgba(MaterialColors::blue);
                             }),
              new ThemedLabel(trade.amount, TextStyleRole::bodyMedium)}),
        new ThemedLabel(trade.volume, TextStyleRole::bodyMedium),
        new ThemedLabel(trade.date, TextStyleRole::bodyMedium),
        new TradeTypePill(trade.tradeType),
    };
}

} // namespace

TradeTile::TradeTile(const TradeHistoryData &trade, ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_scrolls(screenType == ScreenType::mobile)
{
    setAccessibleName(trade.coinName);
    auto *outer = new QHBoxLayout(this);
    // Room for the shadow below the box, then the box's own padding.
    outer->setContentsMargins(kPad, kPad, kPad, kPad + kShadowOffset);
    const QList<QWidget *> parts = partsOf(trade);
    if (m_scrolls) {
        auto *strip = new QWidget;
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        for (QWidget *p : parts) {
            // The strip has no spacing, so 8 pixels on each side of every part put 16 between
            // neighbours.
            p->setContentsMargins(8, 0, 8, 0);
            row->addWidget(p, 0, Qt::AlignVCenter);
        }
        row->addStretch(1);
        auto *scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(strip);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedHeight(kStrip);
        scroll->viewport()->setAutoFillBackground(false);
        strip->setAutoFillBackground(false);
        outer->addWidget(scroll);
    } else {
        outer->setSpacing(8);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // A stretch between each pair of parts spreads the free width evenly and leaves the
            // first and last parts at the padding edges.
            if (i > 0)
                outer->addStretch(1);
            outer->addWidget(parts[i], 0, Qt::AlignVCenter);
        }
    }
}

void TradeTile::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box stops kShadowOffset short of the bottom, which is the room the layout's bottom
    // margin left for the shadow.
    const QRectF box = QRectF(rect()).adjusted(0, 0, 0, -kShadowOffset);
    // A soft shadow in the primary colour at 5 %, offset down and blurred by layering.
    const QColor shadow = PaintUtil::scheme(theme, SchemeColor::primary);
    painter.setPen(Qt::NoPen);
    // Five layers, from i = 5 down to 1, each have alpha 0.05 / 2.5 = 0.02 and grow by i on each
    // side. Where the layers overlap near the box the alpha builds up, so the shadow fades
    // outward.
    for (int i = kShadowBlur / 2; i >= 1; --i) {
        painter.setBrush(PaintUtil::withAlpha(shadow, 0.05 / (kShadowBlur / 4.0)));
        const QRectF layer = box.translated(0, kShadowOffset).adjusted(-i, -i, i, i);
        painter.drawRoundedRect(layer, kRadius + i, kRadius + i);
    }
    // The card is drawn last so it covers the part of the shadow lying under the box.
    painter.setBrush(theme.cardColor.toQColor());
    painter.drawRoundedRect(box, kRadius, kRadius);
}

TradeHistory::TradeHistory(ScreenType screenType, QWidget *parent)
    : HeaderCard(parent)
    , m_screenType(screenType)
{
    setTitle(QStringLiteral("Trade History"));
    setSubtitle(QStringLiteral("Trade and the Age of Exploration"));
    setChild(buildBody());
}

void TradeHistory::setScreenType(ScreenType screenType)
{
    // The same type means the tiles are already right, and returning avoids a needless rebuild.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    setChild(buildBody());
}

QWidget *TradeHistory::buildBody() const
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 0);
    // Each tile already ends with 5 pixels of shadow room, so 11 more of spacing gives 16 between
    // boxes.
    column->setSpacing(16 - kShadowOffset);
    for (const TradeHistoryData &trade : CryptoData::trades())
        column->addWidget(new TradeTile(trade, m_screenType, body));
    return body;
}
