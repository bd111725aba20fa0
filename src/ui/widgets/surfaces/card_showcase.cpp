/*
 * Lays out eleven cards of fixed size in a wrap layout: one of each kind, then eight elevated
 * cards built from a table of elevation, tint and shadow choices. labelled() gives each card the
 * same padded column holding a wrapped label, and uses the label text as the card's accessible
 * name.
 */
#include "ui/widgets/surfaces/card_showcase.h"

#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_card.h"

#include <QVBoxLayout>

using namespace quillary;

namespace {
constexpr int kCardWidth = 220;
constexpr int kCardHeight = 110;

// Takes the card and returns it, so it can wrap construction inline; a new layout is set on the
// card, so it must not have one yet.
MaterialCard *labelled(MaterialCard *card, const QString &text)
{
    card->setFixedSize(kCardWidth, kCardHeight);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, card);
    label->setWordWrap(true);
    column->addWidget(label);
    column->addStretch(1);
    card->setAccessibleName(text);
    return card;
}
} // namespace

CardShowcase::CardShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 8, 8);
    layout->addWidget(labelled(new MaterialCard(MaterialCard::Kind::elevated, this),
                               QStringLiteral("Elevated card")));
    layout->addWidget(labelled(new MaterialCard(MaterialCard::Kind::filled, this),
                               QStringLiteral("Filled card")));
    layout->addWidget(labelled(new MaterialCard(MaterialCard::Kind::outlined, this),
                               QStringLiteral("Outlined card")));
    // Each row is an elevation and whether to assign a primary surface tint and a transparent
    // shadow; rows with false flags keep the card's defaults.
    const struct
    {
        qreal elevation;
        bool assignedTint;
        bool transparentShadow;
    } cards[] = {{0, false, false}, {1, false, false}, {1, true, false},   {4, false, false},
                 {4, true, false},  {4, false, true},  {10, false, false}, {10, true, true}};
    for (const auto &c : cards) {
        auto *card = new MaterialCard(c.elevation, this);
        if (c.assignedTint)
            card->setSurfaceTintRole(SchemeColor::primary);
        if (c.transparentShadow)
            card->setShadowRole(SchemeColor::transparent);
        // Example: the row {4, true, false} reads "Card, elevation 4, assigned surfaceTint and
        // default shadow".
        const QString text
            = QStringLiteral("Card, elevation %1, %2 surfaceTint and %3 shadow")
                  .arg(c.elevation)
                  .arg(c.assignedTint ? QStringLiteral("assigned") : QStringLiteral("default"))
                  .arg(c.transparentShadow ? QStringLiteral("transparent")
                                           : QStringLiteral("default"));
        layout->addWidget(labelled(card, text));
    }
}
