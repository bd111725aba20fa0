#pragma once

#include "ui/widgets/page/header_card.h"

class AmountField;
class QPushButton;
class QStackedWidget;
class QTabBar;

// One form of the buy/sell panel: a USD and a BTC amount and the "Buy BTC" or "Sell BTC" button
// (which does nothing).
class BuySellForm : public QWidget
{
    Q_OBJECT

public:
    explicit BuySellForm(bool buy, QWidget *parent = nullptr);

    AmountField *usd() const { return m_usd; }
    AmountField *btc() const { return m_btc; }
    QPushButton *button() const { return m_button; }

private:
    AmountField *m_usd;
    AmountField *m_btc;
    QPushButton *m_button;
};

// The buy/sell panel: tabs "Buy" and "Sell" over their forms, 350 high and up to 400 wide. It
// starts on "Buy"; typed amounts stay while the panel lives.
class BuySellTab : public HeaderCard
{
    Q_OBJECT

public:
    static constexpr int kHeight = 350;
    static constexpr int kMaxWidth = 400;

    explicit BuySellTab(QWidget *parent = nullptr);

    // As wide as it may be: where it is centred it takes all the room up to that.
    QSize sizeHint() const override { return {kMaxWidth, kHeight}; }

    QTabBar *tabs() const { return m_tabs; }
    BuySellForm *form(bool buy) const { return buy ? m_buy : m_sell; }
    QStackedWidget *pages() const { return m_pages; }

private:
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    BuySellForm *m_buy;
    BuySellForm *m_sell;
};
