#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One plan of the pricing page.
struct PricingPlan
{
    QString name;
    QString monthlyPrice;
    QString yearlyPrice;
    QString image; // picture name in the asset set
    QStringList included;
    QStringList excluded;
    bool popular = false;

    QString price(bool yearly) const { return yearly ? yearlyPrice : monthlyPrice; }
    // Whether the price of the period reads "free" (in any case).
    bool isFree(bool yearly) const
    {
        return price(yearly).compare(QLatin1String("free"), Qt::CaseInsensitive) == 0;
    }

    // The three plans the page offers.
    static QList<PricingPlan> plans();
};
