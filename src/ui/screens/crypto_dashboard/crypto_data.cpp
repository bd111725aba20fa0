/*
 * Returns the dashboard's fixed demonstration data as new lists on each call, with colours from
 * the Material palette. The two chart series pair the month labels with value lists; the remaining
 * functions map currency and trade-type names to asset names and colours.
 */
#include "ui/screens/crypto_dashboard/crypto_data.h"

#include "ui/style/material_colors.h"

namespace {

// Eleven labels, so overMonths yields eleven points and these labels set the chart's length.
const QStringList kMonths
    = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "July", "Aug", "Sept", "Oct", "Nov"};

QList<InvestmentChartData> overMonths(const QList<double> &values)
{
    QList<InvestmentChartData> out;
    for (qsizetype i = 0; i < kMonths.size(); ++i)
        out << InvestmentChartData {kMonths[i], values.value(i)};
    return out;
}

} // namespace

namespace CryptoData {

QList<CryptoDashboardCard> coinCards()
{
    // Order matters: the card widget indexes entries 0 to 3, pairing the first two into one half
    // and the last two into the other.
    return {
        {"coins/btc", "BTC", "0.1245", "$1,015.00", "+2.30%",
         QColor::fromRgba(MaterialColors::blue), true},
        {"coins/eth", "ETH", "0.5620", "$2,110.00", "+3.20%",
         QColor::fromRgba(MaterialColors::orange), true},
        {"coins/ltc", "LTC", "1.200", "$1,100.00", "+3.20%", QColor::fromRgba(MaterialColors::teal),
         false},
        {"coins/xrp", "XRP", "1.150", "$2,150.00", "+2.20%",
         QColor::fromRgba(MaterialColors::amber), false},
    };
}

QList<FeaturedBtcCard> featuredOffers()
{
    return {
        {"offers/offer-1", "Maya Lindqvist", "@mayalind", "avatars/avatar-1", "coins/btc",
         "0.25 BTC", "$21,23,000", "5d 16h", "2.5k"},
        {"offers/offer-2", "Tomas Okafor", "@tokafor", "avatars/avatar-2", "coins/eth", "1.42 ETH",
         "$15,000", "3d 1h", "1.2k"},
        {"offers/offer-3", "Priya Raman", "@priyar", "avatars/avatar-3", "coins/xrp", "0.25 XRP",
         "$61,25,000", "2d 11h", "5.3k"},
    };
}

QList<TradeHistoryData> trades()
{
    return {
        {"coins/btc", "Bitcoin", "BTC", "$981.1254", false, "0.23125", "$1.23560 B", "04 Feb 2024",
         "transfer"},
        {"coins/eth", "Ethereum", "ETH", "$450.1254", false, "0.45000", "$3.23560 B", "09 Mar 2024",
         "sell"},
        {"coins/ltc", "Litecoin", "LTC", "$100.1254", true, "0.56012", "$2.45620 B", "12 Dec 2024",
         "buy"},
        {"coins/xrp", "XRP", "XRP", "$450.1254", false, "0.45000", "$3.23560 B", "01 Aug 2024",
         "transfer"},
    };
}

QList<InvestmentChartData> investmentFirst()
{
    // Eleven values, one per label above.
    return overMonths({3500, 1000, 4000, 2500, 3500, 900, 5000, 1800, 3500, 2000, 4500});
}

QList<InvestmentChartData> investmentSecond()
{
    return overMonths({2900, 2100, 3500, 900, 2000, 1400, 2500, 2000, 1000, 2500, 3200});
}

QStringList currencies()
{
    // The last name is the one currencyIcon maps specially.
    return {"BTC", "ETH", "LTC", "ripple"};
}

QString currencyIcon(const QString &currency)
{
    // Lower-cased, so "BTC" gives "coins/btc" and "ripple" gives "coins/xrp".
    const QString lower = currency.toLower();
    return QStringLiteral("coins/")
        + (lower == QLatin1String("ripple") ? QStringLiteral("xrp") : lower);
}

QColor tradeTypeColor(const QString &tradeType)
{
    // Exact, case-sensitive matches: "Buy" would fall through to grey.
    if (tradeType == QLatin1String("buy"))
        return QColor::fromRgba(MaterialColors::green);
    if (tradeType == QLatin1String("sell"))
        return QColor::fromRgba(MaterialColors::blue);
    if (tradeType == QLatin1String("transfer"))
        return QColor::fromRgba(MaterialColors::orange);
    return QColor::fromRgba(MaterialColors::grey);
}

QColor trendColor(bool rising)
{
    return QColor::fromRgba(rising ? MaterialColors::green : MaterialColors::red);
}

} // namespace CryptoData
