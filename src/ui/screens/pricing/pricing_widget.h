#pragma once

#include <QList>
#include <QWidget>

class MaterialSwitch;
class PlanCard;
class QWidget;

// The body of the pricing page: the headline, the monthly/yearly switch and the three plan cards
// in a centred wrap (32 apart). The switch shows every card's price for the chosen period.
class PricingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PricingWidget(QWidget *parent = nullptr);

    bool isYearly() const { return m_yearly; }
    void setYearly(bool yearly);
    MaterialSwitch *billingSwitch() const { return m_switch; }
    const QList<PlanCard *> &cards() const { return m_cards; }

    static constexpr int kSpacing = 32;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_yearly = false;
    MaterialSwitch *m_switch;
    QWidget *m_wrap;
    QList<PlanCard *> m_cards;
};
