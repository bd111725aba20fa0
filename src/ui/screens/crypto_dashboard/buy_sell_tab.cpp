/*
 * Builds the buy/sell panel: a tab bar whose currentChanged signal drives a stacked widget holding
 * two BuySellForm pages, buy first and sell second, so tab index and page index match. Each form
 * is a column of two labelled amount fields, both seeded with the same starting text, followed by
 * a full-width filled button. The whole body is handed to the header card through setChild.
 */
#include "ui/screens/crypto_dashboard/buy_sell_tab.h"

#include "ui/screens/crypto_dashboard/amount_field.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/themed_label.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

// Both the USD and the BTC field start with this same text, on both forms.
constexpr auto kStartAmount = "0.20125";
constexpr int kTabBarHeight = 45;
// Fixed, so switching between the two forms never changes the panel's height.
constexpr int kPagesHeight = 250;
constexpr int kFieldGap = 16;
constexpr int kLabelGap = 6;

} // namespace

// The buy flag only chooses the button's text; both forms are otherwise built the same way.
BuySellForm::BuySellForm(bool buy, QWidget *parent)
    : QWidget(parent)
{
    // Every gap is written out (the layout's own spacing is 0).
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ThemedLabel(QStringLiteral("Amount"), TextStyleRole::bodyMedium));
    column->addSpacing(kLabelGap);
    m_usd = new AmountField(QStringLiteral("USD"), QString::fromLatin1(kStartAmount), this);
    column->addWidget(m_usd);
    column->addSpacing(kFieldGap);
    column->addWidget(new ThemedLabel(QStringLiteral("Amount"), TextStyleRole::bodyMedium));
    column->addSpacing(kLabelGap);
    m_btc = new AmountField(QStringLiteral("BTC"), QString::fromLatin1(kStartAmount), this);
    column->addWidget(m_btc);
    // The stretch pushes the button to the bottom of whatever height the form is given.
    column->addStretch(1);
    m_button = new QPushButton(buy ? QStringLiteral("Buy BTC") : QStringLiteral("Sell BTC"), this);
    Material::setButtonKind(m_button, Material::ButtonKind::filled);
    // Expanding horizontally spans the form's width; fixed vertically leaves spare height to the
    // stretch.
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(m_button);
}

BuySellTab::BuySellTab(QWidget *parent)
    : HeaderCard(parent)
{
    // Fixed height and capped width, the same pair sizeHint reports.
    setFixedHeight(kHeight);
    setMaximumWidth(kMaxWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Made without a parent and given to the card by setChild at the end.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    m_tabs = new QTabBar(body);
    m_tabs->addTab(QStringLiteral("Buy"));
    m_tabs->addTab(QStringLiteral("Sell"));
    // Expanding tabs split the bar's width evenly between Buy and Sell.
    m_tabs->setExpanding(true);
    m_tabs->setDocumentMode(true);
    m_tabs->setDrawBase(false);
    m_tabs->setFixedHeight(kTabBarHeight);
    column->addWidget(m_tabs);
    m_pages = new QStackedWidget(body);
    m_pages->setFixedHeight(kPagesHeight);
    // Added in this order so page 0 is buy and page 1 is sell, matching the tab indices forwarded
    // below.
    m_buy = new BuySellForm(true, m_pages);
    m_sell = new BuySellForm(false, m_pages);
    m_pages->addWidget(m_buy);
    m_pages->addWidget(m_sell);
    column->addWidget(m_pages);
    column->addStretch(1);
    // Only the index is forwarded, and each form keeps its widgets, so typed amounts remain across
    // tab switches.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    setChild(body);
}
