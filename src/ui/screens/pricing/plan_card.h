#pragma once

#include "ui/screens/pricing/pricing_plan.h"
#include "ui/widgets/surfaces/material_card.h"

class QLabel;
class QPushButton;
class ThemedLabel;

// The card of one plan (at most 350 wide): name, the popular chip, picture, the price of the
// chosen period, included and excluded features and a "Choose …" button that does nothing. The
// popular plan stands out with a primary border and a higher elevation.
class PlanCard : public MaterialCard
{
    Q_OBJECT

public:
    explicit PlanCard(PricingPlan plan, QWidget *parent = nullptr);

    const PricingPlan &plan() const { return m_plan; }
    void setYearly(bool yearly);
    // The price as shown: "Free", or "$", the amount and "/mo" or "/yr".
    QStringList shownPrice() const;

    static constexpr int kMaxWidth = 350;

protected:
    Look look(const quillary::ThemeData &theme) const override;

private:
    QWidget *featureRow(const QString &text, bool included);

    PricingPlan m_plan;
    ThemedLabel *m_currency;
    ThemedLabel *m_amount;
    ThemedLabel *m_period;
};
