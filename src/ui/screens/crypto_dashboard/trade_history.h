#pragma once

#include "core/screen_type.h"
#include "ui/screens/crypto_dashboard/crypto_data.h"
#include "ui/widgets/page/header_card.h"

// One trade: a raised box showing the coin, the price with its trend arrow, the amount, the
// volume, the date and the trade type. On mobile the parts scroll sideways in a 40-high strip;
// otherwise they are spread over one row.
class TradeTile : public QWidget
{
    Q_OBJECT

public:
    TradeTile(const TradeHistoryData &trade, ScreenType screenType, QWidget *parent = nullptr);

    bool scrolls() const { return m_scrolls; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_scrolls;
};

// "Trade History": one tile per trade.
class TradeHistory : public HeaderCard
{
    Q_OBJECT

public:
    explicit TradeHistory(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    ScreenType screenType() const { return m_screenType; }

private:
    QWidget *buildBody() const;

    ScreenType m_screenType;
};
