#pragma once

#include "core/screen_type.h"

#include <QScrollArea>

class BuySellTab;
class CryptoDashboardCardWidget;
class FeaturedBtcs;
class QuickTransfer;
class QVBoxLayout;
class ScreenTopHeader;
class TradeHistory;
class YourInvestmentGraph;

// The crypto dashboard's content: a vertically scrolling list padded by the page padding, 16
// between blocks. Its panels are made once, when the page is created, and only re-arranged
// when the screen type changes:
//   desktop  coin cards; featured offers over the chart (three quarters) beside buy/sell over
//            quick transfer (one quarter); trade history
//   tablet   coin cards; featured offers; chart; buy/sell and quick transfer in halves; trades
//   mobile   everything stacked
// So typed amounts survive a resize, a theme change and a language change.
class CryptoDashboardInsideWidget : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int kGap = 16;

    explicit CryptoDashboardInsideWidget(ScreenType screenType, QWidget *parent = nullptr);

    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType screenType);
    void setPagePadding(int padding);
    int pagePadding() const { return m_padding; }

    ScreenTopHeader *header() const { return m_header; }
    CryptoDashboardCardWidget *coinCards() const { return m_coins; }
    FeaturedBtcs *featured() const { return m_featured; }
    YourInvestmentGraph *investment() const { return m_investment; }
    BuySellTab *buySell() const { return m_buySell; }
    QuickTransfer *quickTransfer() const { return m_transfer; }
    TradeHistory *tradeHistory() const { return m_trades; }

private:
    void arrange();
    QWidget *column(const QList<QWidget *> &children) const;

    ScreenType m_screenType;
    int m_padding = -1;
    QWidget *m_page;
    QVBoxLayout *m_column;
    QWidget *m_arrangement = nullptr;
    ScreenTopHeader *m_header;
    CryptoDashboardCardWidget *m_coins;
    FeaturedBtcs *m_featured;
    YourInvestmentGraph *m_investment;
    BuySellTab *m_buySell;
    QuickTransfer *m_transfer;
    TradeHistory *m_trades;
};
