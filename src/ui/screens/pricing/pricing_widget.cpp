/*
 * Lays out the pricing body in one column: the headline, a Monthly/Yearly switch and one PlanCard
 * per plan in a wrap layout. The switch's toggled signal drives setYearly, which stores the period
 * and passes it to every card. When setYearly is called directly, it also moves the switch to
 * match. resizeEvent keeps the wrap widget exactly as wide as one row of cards needs, so the
 * centred wrap fits only whole cards in each row.
 */
#include "ui/screens/pricing/pricing_widget.h"

#include "ui/screens/pricing/plan_card.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/material_switch.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

using quillary::TextStyleRole;

PricingWidget::PricingWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *headline = new ThemedLabel(
        QStringLiteral("Flexible Plans Tailored to Fit Your Community's Unique Needs!"),
        TextStyleRole::headlineSmall, this);
    headline->setWeight(QFont::Bold);
    headline->setAlignment(Qt::AlignCenter);
    headline->setWordWrap(true);
    column->addSpacing(24);
    column->addWidget(headline);
    column->addSpacing(24);

    auto *billing = new QHBoxLayout;
    billing->setSpacing(16);
    billing->addStretch(1);
    billing->addWidget(
        new ThemedLabel(QStringLiteral("Monthly"), TextStyleRole::titleMedium, this));
    m_switch = new MaterialSwitch(this);
    CatalogueName::setName(m_switch,
                           QStringLiteral("a11y.forms.yearly")); // checked: yearly billing
    connect(m_switch, &MaterialSwitch::toggled, this, &PricingWidget::setYearly);
    billing->addWidget(m_switch);
    billing->addWidget(new ThemedLabel(QStringLiteral("Yearly"), TextStyleRole::titleMedium, this));
    billing->addStretch(1);
    column->addLayout(billing);
    column->addSpacing(48);

    m_wrap = new QWidget(this);
    auto *wrap = new WrapLayout(m_wrap, kSpacing, kSpacing);
    wrap->setRowAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (const PricingPlan &plan : PricingPlan::plans()) {
        auto *card = new PlanCard(plan, m_wrap);
        // Cards start at the full 350 until the first resize narrows them.
        card->setFixedWidth(PlanCard::kMaxWidth);
        wrap->addWidget(card);
        m_cards << card;
    }
    // Centring a widget of fixed width centres the whole block of cards within the page.
    column->addWidget(m_wrap, 0, Qt::AlignHCenter);
}

void PricingWidget::setYearly(bool yearly)
{
    m_yearly = yearly;
    // A call that comes from the switch already matches it, so nothing is set again. A call from
    // elsewhere moves the switch first.
    if (m_switch->isChecked() != yearly)
        m_switch->setChecked(yearly);
    for (PlanCard *card : std::as_const(m_cards))
        card->setYearly(yearly);
}

void PricingWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // As many whole cards per row as fit, the row centred; narrower pages get narrower cards.
    const int width = event->size().width();
    // For 1200 wide: (1200 + 32) / (350 + 32) = 3 per row. For 760 wide: 792 / 382 = 2. For 300
    // wide the quotient is 0, so it is raised to 1, and it never exceeds the number of cards.
    const int perRow
        = qBound(1, (width + kSpacing) / (PlanCard::kMaxWidth + kSpacing), int(m_cards.size()));
    // A page narrower than one card shrinks every card to the page width, so at 300 wide each card
    // is 300.
    const int cardWidth = qMin(PlanCard::kMaxWidth, width);
    for (PlanCard *card : std::as_const(m_cards))
        card->setFixedWidth(cardWidth);
    // Three cards of 350 give 3 × 350 + 2 × 32 = 1114, and one card at 300 wide gives 300 with no
    // gaps.
    m_wrap->setFixedWidth(perRow * cardWidth + (perRow - 1) * kSpacing);
}
