/*
 * Shows the dashboard page inside a scroll area that only scrolls vertically. The page is a column
 * of the header, the coin cards, one arrangement widget and a closing stretch. The five panels are
 * created once; arrange() builds a fresh arrangement of nested rows and columns for the current
 * screen type, moves the panels into it and deletes the previous one. setScreenType forwards the
 * type to the panels that change with it and re-arranges, while setPagePadding only touches the
 * column's margins.
 */
#include "ui/screens/crypto_dashboard/crypto_dashboard_inside_widget.h"

#include "ui/screens/crypto_dashboard/buy_sell_tab.h"
#include "ui/screens/crypto_dashboard/crypto_dashboard_card_widget.h"
#include "ui/screens/crypto_dashboard/featured_btcs.h"
#include "ui/screens/crypto_dashboard/quick_transfer.h"
#include "ui/screens/crypto_dashboard/trade_history.h"
#include "ui/screens/crypto_dashboard/your_investment_graph.h"
#include "ui/widgets/page/screen_top_header.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CryptoDashboardInsideWidget::CryptoDashboardInsideWidget(ScreenType screenType, QWidget *parent)
    : QScrollArea(parent)
    , m_screenType(screenType)
{
    setFrameShape(QFrame::NoFrame);
    // Resizable so the page follows the viewport's width; with the horizontal bar off it never
    // scrolls sideways.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("cryptoDashboardPage"));
    m_column = new QVBoxLayout(m_page);
    m_column->setSpacing(kGap);
    m_header = new ScreenTopHeader(QStringLiteral("Crypto Dashboard"), screenType, m_page);
    m_column->addWidget(m_header);
    m_coins = new CryptoDashboardCardWidget(m_page);
    m_column->addWidget(m_coins);
    m_featured = new FeaturedBtcs(screenType, m_page);
    // These panels get the page as parent but no layout here; arrange() places them.
    m_investment = new YourInvestmentGraph(screenType, m_page);
    m_buySell = new BuySellTab(m_page);
    m_transfer = new QuickTransfer(m_page);
    m_trades = new TradeHistory(screenType, m_page);
    // The stretch must stay the last item, because arrange() inserts just before it.
    m_column->addStretch(1);
    setWidget(m_page);
    // Neither viewport nor page fills a background, so whatever lies behind the scroll area shows
    // through.
    viewport()->setAutoFillBackground(false);
    m_page->setAutoFillBackground(false);
    // Runs after the stretch exists; m_arrangement is still null, so nothing old is deleted.
    arrange();
}

void CryptoDashboardInsideWidget::setScreenType(ScreenType screenType)
{
    // An unchanged type re-arranges nothing, so resizing within one type costs no rebuild.
    if (screenType == m_screenType)
        return;
    m_screenType = screenType;
    m_header->setScreenType(screenType);
    m_featured->setScreenType(screenType);
    m_investment->setScreenType(screenType);
    m_trades->setScreenType(screenType);
    arrange();
}

void CryptoDashboardInsideWidget::setPagePadding(int padding)
{
    // m_padding starts at -1, so the first call always sets the margins.
    if (padding == m_padding)
        return;
    m_padding = padding;
    m_column->setContentsMargins(padding, padding, padding, padding);
}

// A new parentless vertical box with no margins, kGap between children and a trailing stretch that
// keeps them at the top; the layout that receives it takes it over.
QWidget *CryptoDashboardInsideWidget::column(const QList<QWidget *> &children) const
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    for (QWidget *child : children)
        layout->addWidget(child);
    layout->addStretch(1);
    return box;
}

void CryptoDashboardInsideWidget::arrange()
{
    // The panels move into the new arrangement; the old one (now empty) goes.
    QWidget *old = m_arrangement;
    // Reparenting every panel to the page first pulls them out of the old arrangement, so deleting
    // it below leaves the panels alive.
    QWidget *panels[] = {m_featured, m_investment, m_buySell, m_transfer, m_trades};
    for (QWidget *panel : panels)
        panel->setParent(m_page);

    QWidget *arrangement = nullptr;
    switch (m_screenType) {
    case ScreenType::desktop: {
        arrangement = new QWidget;
        auto *row = new QHBoxLayout(arrangement);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kGap);
        // Stretch 3 against 1 gives three quarters and one quarter; AlignTop keeps each column at
        // its own height.
        row->addWidget(column({m_featured, m_investment}), 3, Qt::AlignTop);
        row->addWidget(column({m_buySell, m_transfer}), 1, Qt::AlignTop);
        // The row becomes the first item of a new column with trades below, and that column is
        // what gets inserted.
        arrangement = column({arrangement, m_trades});
        break;
    }
    case ScreenType::tablet: {
        auto *halves = new QWidget;
        auto *row = new QHBoxLayout(halves);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kGap);
        // Equal stretch puts buy/sell and quick transfer in halves.
        row->addWidget(m_buySell, 1, Qt::AlignTop);
        row->addWidget(m_transfer, 1, Qt::AlignTop);
        arrangement = column({m_featured, m_investment, halves, m_trades});
        break;
    }
    case ScreenType::mobile:
        arrangement = column({m_featured, m_investment, m_buySell, m_transfer, m_trades});
        // Centres buy/sell, whose width is capped at its maximum while the other panels fill the
        // column.
        static_cast<QVBoxLayout *>(arrangement->layout())
            ->setAlignment(m_buySell, Qt::AlignHCenter);
        break;
    }
    // Before the closing stretch.
    m_column->insertWidget(m_column->count() - 1, arrangement);
    m_arrangement = arrangement;
    // setParent hides a widget, so each panel must be shown again.
    for (QWidget *panel : panels)
        panel->show();
    // Deleted last, once emptied of panels; on the first call old is null and delete does nothing.
    delete old;
}
