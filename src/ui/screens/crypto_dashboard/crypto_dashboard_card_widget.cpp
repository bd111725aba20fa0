#include "ui/screens/crypto_dashboard/crypto_dashboard_card_widget.h"

#include "core/breakpoints.h"
#include "ui/screens/crypto_dashboard/coin_card.h"
#include "ui/widgets/responsive/equal_halves_layout.h"

#include <QVBoxLayout>

namespace {

QWidget *pairOf(const QList<QWidget *> &children, bool isRow)
{
    auto *box = new QWidget;
    QLayout *layout = nullptr;
    if (isRow) {
        layout = new EqualHalvesLayout(box);
    } else {
        layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->setSpacing(CryptoDashboardCardWidget::kSpacing);
    for (QWidget *child : children)
        layout->addWidget(child);
    return box;
}

// A half of the cards. Beside the other half it gets exactly half the whole width less half the
// gap between them, so its switch width is lowered by that much: the four cards stand in one
// row exactly when the whole widget is twice the switch width wide.
ResponsiveTwoWidgets *halfOf(const CryptoDashboardCard &first, const CryptoDashboardCard &second,
                             bool besideOther)
{
    const double gapShare = besideOther ? CryptoDashboardCardWidget::kSpacing / 2.0 : 0.0;
    return new ResponsiveTwoWidgets(
        [first, second](bool isRow) {
            return pairOf({new CoinCard(first), new CoinCard(second)}, isRow);
        },
        Breakpoints::twoColumn - gapShare);
}

} // namespace

CryptoDashboardCardWidget::CryptoDashboardCardWidget(QWidget *parent)
    : ResponsiveTwoWidgets(
        [](bool isRow) {
            const QList<CryptoDashboardCard> cards = CryptoData::coinCards();
            return pairOf({halfOf(cards[0], cards[1], isRow), halfOf(cards[2], cards[3], isRow)},
                          isRow);
        },
        Breakpoints::twoColumn, parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}
