#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The crypto dashboard's demonstration data. Texts are shown as they are, in every language;
// pictures are names in the asset catalogue.

// One coin balance card.
struct CryptoDashboardCard
{
    QString icon;
    QString symbol;
    QString amount;
    QString value;
    QString change;
    QColor accent;
    bool rising;
};

// One featured offer.
struct FeaturedBtcCard
{
    QString image;
    QString ownerName;
    QString ownerHandle;
    QString ownerAvatar;
    QString coinIcon;
    QString amount;
    QString price;
    QString remainingTime;
    QString views;
};

// One trade of the trade history.
struct TradeHistoryData
{
    QString coinIcon;
    QString coinName;
    QString symbol;
    QString price;
    bool rising;
    QString amount;
    QString volume;
    QString date;
    QString tradeType;
};

// One month of the investment chart.
struct InvestmentChartData
{
    QString month;
    double value;
};

namespace CryptoData {

QList<CryptoDashboardCard> coinCards();
QList<FeaturedBtcCard> featuredOffers();
QList<TradeHistoryData> trades();
// The investment chart's two series, month by month.
QList<InvestmentChartData> investmentFirst();
QList<InvestmentChartData> investmentSecond();
// The currencies of the investment chart's pickers, and the picture of each.
QStringList currencies();
QString currencyIcon(const QString &currency);
// Green for "buy", blue for "sell", orange for "transfer", grey for anything else.
QColor tradeTypeColor(const QString &tradeType);
// Whether the change arrow points up, and its colour (green rising, red falling).
QColor trendColor(bool rising);

} // namespace CryptoData
