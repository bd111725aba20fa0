/*
 * Builds the three plans in display order. The aggregate initialisers follow PricingPlan's field
 * order: name, monthly price, yearly price, picture, included, excluded, popular. Shared feature
 * texts are named once so several cards use identical strings. Silver reads "Free" in both
 * periods, only Bronze is popular, and Gold excludes nothing.
 */
#include "ui/screens/pricing/pricing_plan.h"

QList<PricingPlan> PricingPlan::plans()
{
    const QString members3 = QStringLiteral("3 Members"), members5 = QStringLiteral("5 Members");
    const QString device = QStringLiteral("Single Device");
    const QString backups = QStringLiteral("Monthly Backups");
    const QString workflows = QStringLiteral("Permissions & workflows");
    return {
        {QStringLiteral("Silver"),
         QStringLiteral("Free"),
         QStringLiteral("Free"),
         QStringLiteral("photos/jacket1"),
         {members3, device},
         {QStringLiteral("50GB Storage"), backups, workflows},
         false},
        {QStringLiteral("Bronze"),
         QStringLiteral("4.99"),
         QStringLiteral("49.99"),
         QStringLiteral("photos/jacket2"),
         {members5, device, QStringLiteral("80GB Storage")},
         {backups, workflows},
         true},
        {QStringLiteral("Gold"),
         QStringLiteral("9.99"),
         QStringLiteral("99.99"),
         QStringLiteral("photos/jacket3"),
         {members5, device, QStringLiteral("120GB Storage"), backups, workflows},
         {},
         false},
    };
}
