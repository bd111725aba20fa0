// The crypto dashboard: its three arrangements and their width limits, the coin cards' own
// two-step switch, the currency pickers and swap, the trade-type pills, and typed amounts that
// survive theme changes, language changes and resizes.

#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/crypto_dashboard/amount_field.h"
#include "ui/screens/crypto_dashboard/buy_sell_tab.h"
#include "ui/screens/crypto_dashboard/coin_card.h"
#include "ui/screens/crypto_dashboard/crypto_dashboard_card_widget.h"
#include "ui/screens/crypto_dashboard/crypto_dashboard_inside_widget.h"
#include "ui/screens/crypto_dashboard/crypto_dashboard_screen.h"
#include "ui/screens/crypto_dashboard/featured_btcs.h"
#include "ui/screens/crypto_dashboard/featured_offer_card.h"
#include "ui/screens/crypto_dashboard/quick_transfer.h"
#include "ui/screens/crypto_dashboard/swap_button.h"
#include "ui/screens/crypto_dashboard/trade_history.h"
#include "ui/screens/crypto_dashboard/trade_type_pill.h"
#include "ui/screens/crypto_dashboard/your_investment_graph.h"
#include "ui/style/material_colors.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/chart/themed_chart.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/screen_top_header.h"

#include <QBarCategoryAxis>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QValueAxis>

namespace {

// Fixture with geometry helpers that compare widgets in the page's own coordinates, so the
// arrangement checks hold no matter which parent a widget sits in after a relayout.
class CryptoDashboard : public ScreenTest
{
protected:
    // Where a widget sits on the page (page coordinates).
    static QRect onPage(const QWidget *w, const CryptoDashboardInsideWidget *inside)
    {
        // Maps the widget's origin into the coordinates of inside->widget() and keeps its size,
        // which makes rectangles from different parents directly comparable.
        return QRect(w->mapTo(inside->widget(), QPoint(0, 0)), w->size());
    }
    // QRect::right() is left + width - 1, so two rects that touch with no gap count as beside (a
    // at x 0, width 10 has right 9, and b at 10 passes); any horizontal overlap or a different top
    // fails.
    static bool beside(const QRect &a, const QRect &b)
    {
        return a.top() == b.top() && a.right() < b.left();
    }
    // bottom() is top + height - 1, so a rect ending just where the next starts counts as above;
    // any vertical overlap fails.
    static bool above(const QRect &a, const QRect &b) { return a.bottom() < b.top(); }
};

} // namespace

TEST_F(CryptoDashboard, ArrangementFollowsThePageWidth)
{
    // Unused by the cases, which name the arrangement through ScreenType.
    enum class Arrangement { desktop, tablet, mobile };
    struct Case
    {
        int width;
        ScreenType type;
    };
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    CryptoDashboardInsideWidget *inside = screen->inside();
    // Widths on both sides of each limit: 1000 is still desktop and 999 tablet, 600 still tablet
    // and 599 mobile. The last case goes back to 1440, so the switch from mobile back to desktop
    // is checked as well.
    for (const Case &c : {Case {1000, ScreenType::desktop}, Case {999, ScreenType::tablet},
                          Case {600, ScreenType::tablet}, Case {599, ScreenType::mobile},
                          Case {1440, ScreenType::desktop}}) {
        resizeWindow({c.width, 900});
        // Runs settle(300) after each resize, before any geometry is read.
        settle(300);
        ASSERT_EQ(screen->screenType(), c.type) << c.width;
        const QRect featured = onPage(inside->featured(), inside);
        const QRect chart = onPage(inside->investment(), inside);
        const QRect buySell = onPage(inside->buySell(), inside);
        const QRect transfer = onPage(inside->quickTransfer(), inside);
        const QRect trades = onPage(inside->tradeHistory(), inside);
        // The header's breadcrumb shows on desktop and tablet and is hidden only on mobile.
        EXPECT_EQ(inside->header()->showsBreadcrumb(), c.type != ScreenType::mobile) << c.width;
        // In every arrangement the coin cards come first, then the featured offers, then the
        // chart.
        EXPECT_TRUE(above(onPage(inside->coinCards(), inside), featured)) << c.width;
        EXPECT_TRUE(above(featured, chart)) << c.width;
        switch (c.type) {
        case ScreenType::desktop:
            // Offers and chart on three quarters, buy/sell over quick transfer on one.
            EXPECT_TRUE(beside(featured, buySell)) << c.width;
            EXPECT_TRUE(above(buySell, transfer)) << c.width;
            // Featured width over buy/sell width must be 3 within 0.3, e.g. 900 against 300; 810
            // against 300 (2.7) still passes.
            EXPECT_NEAR(double(featured.width()) / buySell.width(), 3.0, 0.3) << c.width;
            // Trade history lies under both columns, below the chart on the left and the quick
            // transfer on the right.
            EXPECT_TRUE(above(chart, trades) && above(transfer, trades)) << c.width;
            break;
        case ScreenType::tablet:
            // Tablet: chart across the page, then buy/sell and quick transfer side by side, trade
            // history underneath.
            EXPECT_TRUE(above(chart, buySell)) << c.width;
            EXPECT_TRUE(beside(buySell, transfer)) << c.width;
            EXPECT_TRUE(above(buySell, trades)) << c.width;
            break;
        case ScreenType::mobile:
            // Mobile: a single column in the order chart, buy/sell, quick transfer, trade history.
            EXPECT_TRUE(above(chart, buySell) && above(buySell, transfer)
                        && above(transfer, trades))
                << c.width;
            break;
        }
        // Nothing is wider than the page.
        for (const QRect &r : {featured, chart, buySell, transfer, trades})
            EXPECT_LE(r.right(), inside->widget()->width()) << c.width;
    }
}

TEST_F(CryptoDashboard, CoinCardsSwitchAtTwiceAndOnceTheTwoColumnWidth)
{
    struct Case
    {
        int width;
        int rows;
        int columns;
    };
    // Widths on each side of 1100 and 550: four across at 1100, two by two from 1099 down to 550,
    // one column at 549.
    for (const Case &c :
         {Case {1100, 1, 4}, Case {1099, 2, 2}, Case {550, 2, 2}, Case {549, 4, 1}}) {
        CryptoDashboardCardWidget cards;
        // Lets show() run the widget's layout without opening a window on screen.
        cards.setAttribute(Qt::WA_DontShowOnScreen);
        cards.resize(c.width, 600);
        cards.show();
        QCoreApplication::processEvents();
        // Resized again once shown and events have run, so the width also reaches the shown
        // widget.
        cards.resize(c.width, 600);
        QCoreApplication::processEvents();
        // Destroys any objects queued with deleteLater, so cards dropped by the switch are not
        // counted by findChildren below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The sets drop repeats: four cards in a two-by-two grid give two distinct tops and two
        // distinct lefts.
        QSet<int> tops;
        QSet<int> lefts;
        for (CoinCard *card : cards.findChildren<CoinCard *>()) {
            const QPoint at = card->mapTo(&cards, QPoint(0, 0));
            tops << at.y();
            lefts << at.x();
        }
        EXPECT_EQ(tops.size(), c.rows) << c.width;
        EXPECT_EQ(lefts.size(), c.columns) << c.width;
    }
}

TEST_F(CryptoDashboard, FallingCoinsShowARedDownArrowBesideAPlusChange)
{
    const QList<CryptoDashboardCard> cards = CryptoData::coinCards();
    ASSERT_EQ(cards.size(), 4);
    const QStringList symbols = {"BTC", "ETH", "LTC", "XRP"};
    // LTC and XRP fall even though their change text also starts with '+'; the colour follows the
    // rising flag alone, green or red.
    const bool rising[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i].symbol, symbols[i]);
        EXPECT_EQ(cards[i].rising, rising[i]) << i;
        EXPECT_TRUE(cards[i].change.startsWith(QLatin1Char('+'))) << i;
        EXPECT_EQ(CryptoData::trendColor(cards[i].rising),
                  QColor::fromRgba(rising[i] ? MaterialColors::green : MaterialColors::red));
    }
}

// In right-to-left languages the card's row is mirrored once: the accent tile at the right with
// the symbol just left of it (not pushed to the far end over the change text).
TEST_F(CryptoDashboard, CoinCardMirrorsItsRowOnceInRightToLeft)
{
    install(false);
    const CryptoDashboardCard btc = CryptoData::coinCards().first();
    const int width = 320;
    // A new card for each direction, so nothing from the first pass carries into the second.
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        CoinCard card(btc);
        card.setLayoutDirection(direction);
        card.resize(width, card.sizeHint().height());
        const QImage image = render(&card);
        const bool rtl = direction == Qt::RightToLeft;
        // Inside the tile, clear of its rounded corner and of the white glyph.
        const int tileX = rtl ? width - 16 - 5 : 16 + 4;
        // y 36 lies 20 below the top margin of 16, within the 40-high band that the ink scan below
        // also uses.
        const int rowY = 16 + 20;
        EXPECT_EQ(image.pixelColor(tileX, rowY), btc.accent) << rtl;
        // Dark text pixels in the band beside the tile, where the symbol stands.
        const int bandStart = rtl ? width - 16 - 40 - 8 - 30 : 16 + 40 + 8;
        int ink = 0;
        for (int x = bandStart; x < bandStart + 30; ++x)
            for (int y = 16; y < 16 + 40; ++y)
                ink += qGray(image.pixel(x, y)) < 100;
        // Over the 30 x 40 = 1200 pixels, more than 20 with grey below 100 means text stands
        // there.
        EXPECT_GT(ink, 20) << rtl;
    }
}

// "Transfer" carries a forward arrow that turns with the reading direction.
TEST_F(CryptoDashboard, TransferArrowPointsTheWayTheTextReads)
{
    QuickTransfer transfer;
    // Compares the button's icon and the named icon as 24-pixel images, pixel for pixel.
    const auto looksLike = [&transfer](const char *name) {
        return transfer.transferButton()->icon().pixmap(24).toImage()
            == MaterialIcon::icon(QString::fromLatin1(name)).pixmap(24).toImage();
    };
    EXPECT_TRUE(looksLike("arrow_forward"));
    transfer.setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(looksLike("arrow_back"));
    // Turning back to left-to-right restores the forward arrow, so the icon follows every change
    // and not only the first.
    transfer.setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(looksLike("arrow_forward"));
}

TEST_F(CryptoDashboard, SwapExchangesTheCurrenciesAndSwappingTwiceRestoresThem)
{
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    YourInvestmentGraph *graph = screen->inside()->investment();
    // The texts of the from and to pickers, in that order.
    auto shown = [&] {
        return QStringList {graph->fromPicker()->currentText(), graph->toPicker()->currentText()};
    };
    EXPECT_EQ(shown(), (QStringList {"BTC", "ETH"}));
    // One click swaps both the stored currencies and what the pickers show.
    QTest::mouseClick(graph->swapButton(), Qt::LeftButton);
    EXPECT_EQ(graph->fromCurrency(), "ETH");
    EXPECT_EQ(graph->toCurrency(), "BTC");
    EXPECT_EQ(shown(), (QStringList {"ETH", "BTC"}));
    QTest::mouseClick(graph->swapButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), (QStringList {"BTC", "ETH"}));

    // Each picker offers the four currencies; the same one on both sides is allowed.
    QStringList items;
    for (int i = 0; i < graph->toPicker()->count(); ++i)
        items << graph->toPicker()->itemText(i);
    EXPECT_EQ(items, (QStringList {"BTC", "ETH", "LTC", "ripple"}));
    graph->toPicker()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which is sent only for a user's choice, so it is
    // emitted here to run the same handler.
    emit graph->toPicker()->activated(0);
    // Choosing BTC on the to side while the from side is BTC keeps both as BTC; nothing is swapped
    // to avoid the match.
    EXPECT_EQ(graph->toCurrency(), "BTC");
    EXPECT_EQ(graph->fromCurrency(), "BTC");
    // Swapping two equal sides leaves both showing BTC.
    graph->swap();
    EXPECT_EQ(shown(), (QStringList {"BTC", "BTC"}));
}

TEST_F(CryptoDashboard, InvestmentChartKeepsTheMonthsAndThemeColours)
{
    install(false);
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    ThemedChart *chart = screen->inside()->investment()->chart();
    // value(0) gives null when there is no horizontal axis, and qobject_cast gives null for
    // another axis type; the assert catches both.
    auto *months = qobject_cast<QBarCategoryAxis *>(chart->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->categories(),
              (QStringList {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "July", "Aug", "Sept", "Oct",
                            "Nov"}));
    EXPECT_FALSE(months->isLineVisible());
    EXPECT_FALSE(months->isGridLineVisible());
    auto *values = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(values, nullptr);
    EXPECT_DOUBLE_EQ(values->min(), 0);
    EXPECT_DOUBLE_EQ(values->max(), 6000);
    EXPECT_DOUBLE_EQ(values->tickInterval(), 1000);
    EXPECT_FALSE(chart->chart()->legend()->isVisible());
    // Four times as wide as high.
    EXPECT_NEAR(double(chart->width()) / chart->height(), 4.0, 0.1);

    for (bool dark : {false, true}) {
        // After each theme install the series pens must already carry that theme's primary and
        // tertiary colours.
        install(dark);
        const quillary::ThemeData theme = settings.theme(dark);
        const auto series = chart->chart()->series();
        ASSERT_EQ(series.size(), 2);
        EXPECT_EQ(static_cast<QLineSeries *>(series[0])->pen().color(),
                  PaintUtil::scheme(theme, quillary::SchemeColor::primary));
        EXPECT_EQ(static_cast<QLineSeries *>(series[1])->pen().color(),
                  PaintUtil::scheme(theme, quillary::SchemeColor::tertiary));
        EXPECT_EQ(static_cast<QLineSeries *>(series[0])->pen().widthF(), 3);
    }
}

TEST_F(CryptoDashboard, TradeTypePillsTakeTheirTypesColour)
{
    struct Case
    {
        const char *type;
        QRgb color;
        const char *text;
    };
    // Type names match case-sensitively: "hold" and "Buy" both fall back to grey, while the text
    // is still upper-cased, so "Buy" reads "BUY".
    for (const Case &c :
         {Case {"buy", MaterialColors::green, "BUY"}, Case {"sell", MaterialColors::blue, "SELL"},
          Case {"transfer", MaterialColors::orange, "TRANSFER"},
          Case {"hold", MaterialColors::grey, "HOLD"}, Case {"Buy", MaterialColors::grey, "BUY"}}) {
        TradeTypePill pill(QString::fromLatin1(c.type));
        EXPECT_EQ(pill.color(), QColor::fromRgba(c.color)) << c.type;
        EXPECT_EQ(pill.text(), QString::fromLatin1(c.text)) << c.type;
        pill.resize(pill.sizeHint());
        const QImage image = render(&pill);
        // Two rows below the top edge, at the middle of the pill, the fill shows the type's
        // colour.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 2), QColor::fromRgba(c.color)) << c.type;
    }

    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    QStringList shown;
    for (TradeTypePill *pill : screen->inside()->tradeHistory()->findChildren<TradeTypePill *>())
        shown << pill->text();
    // The trade history pills in the order findChildren returns them.
    EXPECT_EQ(shown, (QStringList {"TRANSFER", "SELL", "BUY", "TRANSFER"}));
}

TEST_F(CryptoDashboard, TypedAmountsSurviveThemeLanguageAndResize)
{
    install(false);
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    CryptoDashboardInsideWidget *inside = screen->inside();
    BuySellTab *buySell = inside->buySell();
    QLineEdit *usd = buySell->form(true)->usd()->lineEdit();
    QLineEdit *sellBtc = buySell->form(false)->btc()->lineEdit();
    QLineEdit *transfer = inside->quickTransfer()->amount();
    EXPECT_EQ(usd->text(), "0.20125");
    EXPECT_EQ(sellBtc->text(), "0.20125");
    EXPECT_EQ(transfer->text(), "$1000");
    EXPECT_EQ(buySell->tabs()->currentIndex(), 0);

    // New values in three fields, and the sell tab chosen, before anything else changes.
    usd->setText("12.5");
    sellBtc->setText("0.9");
    transfer->setText("$250");
    buySell->tabs()->setCurrentIndex(1);

    install(true);
    // Dark theme and Arabic, then widths that cross 1000 and 600 both ways, down to 390 and back
    // to 1440.
    Localization::instance().setTranslations(LocaleCode {"ar", {}, {}}, {});
    for (int width : {999, 1000, 599, 600, 390, 1440}) {
        resizeWindow({width, 900});
        settle(300);
    }
    Localization::instance().setTranslations(LocaleCode {"en", {}, {}}, {});

    // Relayouts keep the same widgets instead of building new ones; the typed texts depend on
    // that.
    EXPECT_EQ(inside->buySell(), buySell);
    EXPECT_EQ(buySell->form(true)->usd()->lineEdit(), usd);
    EXPECT_EQ(usd->text(), "12.5");
    EXPECT_EQ(sellBtc->text(), "0.9");
    EXPECT_EQ(transfer->text(), "$250");
    EXPECT_EQ(buySell->tabs()->currentIndex(), 1);
    // The page shown follows the tab chosen before the changes.
    EXPECT_EQ(buySell->pages()->currentIndex(), 1);
}

TEST_F(CryptoDashboard, FeaturedOffersStackOnlyOnMobile)
{
    for (int width : {1440, 900, 390}) {
        // A new screen per width, each opened directly at that size.
        auto *screen = open<CryptoDashboardScreen>({width, 900});
        settle(300);
        const QList<FeaturedOfferCard *> offers = screen->inside()->featured()->offers();
        ASSERT_EQ(offers.size(), 3);
        const bool stacked = screen->screenType() == ScreenType::mobile;
        EXPECT_EQ(offers[0]->y() < offers[1]->y(), stacked) << width;
        // Mobile stacks the offers down the page; the other arrangements place them side by side
        // with widths equal within a pixel.
        EXPECT_EQ(offers[0]->x() < offers[1]->x(), !stacked) << width;
        if (!stacked)
            EXPECT_NEAR(offers[0]->width(), offers[2]->width(), 1) << width;
        // The picture band is 150 high in every arrangement.
        EXPECT_GE(offers[0]->height(), FeaturedOfferCard::kImageHeight) << width;
    }
}

TEST_F(CryptoDashboard, BoldTextsStayBoldAcrossThemeChanges)
{
    install(false);
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    // The first ThemedLabel whose text is exactly the given one, or null when none matches.
    const auto labelOf = [screen](const QString &text) -> ThemedLabel * {
        for (ThemedLabel *label : screen->findChildren<ThemedLabel *>()) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    };
    ThemedLabel *title = labelOf("Your Investments");
    ASSERT_NE(title, nullptr);
    // The chosen contact's first name.
    ThemedLabel *name = labelOf("Elena");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(name->font().bold());
    // Dark and then light again, so the bold font has to survive a change in both directions.
    for (bool dark : {true, false}) {
        install(dark);
        EXPECT_TRUE(title->font().bold()) << dark;
        EXPECT_TRUE(name->font().bold()) << dark;
    }
}

TEST_F(CryptoDashboard, BuySellFieldsAreSixteenApart)
{
    auto *screen = open<CryptoDashboardScreen>({1440, 900});
    settle(300);
    BuySellForm *form = screen->inside()->buySell()->form(true);
    QList<ThemedLabel *> amountLabels;
    // Direct children only, so the labels inside the nested fields are not matched.
    for (ThemedLabel *label : form->findChildren<ThemedLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == "Amount")
            amountLabels << label;
    }
    ASSERT_EQ(amountLabels.size(), 2);
    const QRect usd = form->usd()->geometry();
    const QRect secondLabel = amountLabels[1]->geometry();
    ASSERT_LT(amountLabels[0]->y(), usd.y());
    // bottom()+1 is the first row below the USD field; e.g. a field at y 100, 40 high, ends at
    // 139, so the second label's top must be 156.
    EXPECT_EQ(secondLabel.top() - (usd.bottom() + 1), 16);
}
