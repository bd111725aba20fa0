/*
 * Builds the pricing band: a heading and three licence cards from a fixed table, laid out by a
 * RowOrColumnMultiChild that is a row when the window is wide. Each card is a HeaderCard around a
 * LandingCardBody with the name, description, price, a one-time-payment note, ticked included
 * features, crossed excluded features and a buy button. A highlighted licence gets a higher
 * elevation and a filled button instead of an elevated one. wideChanged goes straight to setRow,
 * so the arrangement follows the window with no other code here.
 */
#include "ui/screens/landing/landing_pricing.h"

#include "ui/screens/landing/landing_card_body.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/responsive/row_or_column_multi_child.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {

// The content of one licence card. Either feature list may be empty, as the extended licence's
// excluded list is, and then it adds no rows.
struct License
{
    QString name;
    QString price;
    QString description;
    QStringList included;
    QStringList excluded;
    QString button;
    bool highlighted;
};

QList<License> licenses()
{
    // Built afresh on each call. The order of entries is the order of the cards, and only the
    // middle entry is highlighted.
    return {
        {QStringLiteral("Single License"),
         QStringLiteral("$49"),
         QStringLiteral("Perfect for personal or one-client projects"),
         {QStringLiteral("1 project usage"), QStringLiteral("Full component access"),
          QStringLiteral("Basic documentation")},
         {QStringLiteral("No multi-client use"), QStringLiteral("No SaaS/resale rights")},
         QStringLiteral("Buy Single License"),
         false},
        {QStringLiteral("Multiple License"),
         QStringLiteral("$249"),
         QStringLiteral("For developers or agencies with multiple clients"),
         {QStringLiteral("Use in up to 5 projects"), QStringLiteral("Commercial client projects"),
          QStringLiteral("Lifetime updates"), QStringLiteral("Premium support (12 months)")},
         {QStringLiteral("No resale/SaaS rights")},
         QStringLiteral("Buy Multiple License"),
         true},
        {QStringLiteral("Extended License"),
         QStringLiteral("$999"),
         QStringLiteral("For SaaS products or apps with paid applications"),
         {QStringLiteral("Unlimited project usage"), QStringLiteral("SaaS & resale rights"),
          QStringLiteral("Full Figma source files"), QStringLiteral("Priority support"),
          QStringLiteral("Custom licensing agreement")},
         {},
         QStringLiteral("Buy Extended License"),
         false},
    };
}

// Builds one feature line: a 20 px icon, check_circle when included and cancel otherwise, each
// with its own colour and drawn at pixel ratio 2, then the wrapped text, which takes the remaining
// width through stretch 1.
QWidget *feature(const QString &text, bool included, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(10);
    auto *icon = new QLabel(row);
    icon->setPixmap(
        MaterialIcon::pixmap(included ? QStringLiteral("check_circle") : QStringLiteral("cancel"),
                             20, included ? QColor(0xFF10B981) : QColor(0xFFF44336), 2.0));
    layout->addWidget(icon);
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, row);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

QWidget *licenseCard(const License &l, QWidget *parent)
{
    auto *card = new HeaderCard(parent);
    // Elevation 8 against 2 lifts the highlighted card above its neighbours.
    card->setElevation(l.highlighted ? 8 : 2);
    // Created without a parent and handed to the card by setChild below.
    auto *body = new LandingCardBody;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(0);
    column->addWidget(new ThemedLabel(l.name, TextStyleRole::headlineMedium, body));
    column->addSpacing(10);
    auto *description = new ThemedLabel(l.description, TextStyleRole::bodyMedium, body);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(20);
    column->addWidget(new ThemedLabel(l.price, TextStyleRole::displayMedium, body));
    column->addWidget(
        new ThemedLabel(QStringLiteral("One-time payment"), TextStyleRole::bodyMedium, body));
    column->addSpacing(30);
    // Included features are all added before excluded ones, so every tick is listed above every
    // cross.
    for (const QString &f : l.included)
        column->addWidget(feature(f, true, body));
    for (const QString &f : l.excluded)
        column->addWidget(feature(f, false, body));
    column->addSpacing(30);
    auto *buy = new QPushButton(l.button, body);
    Material::setButtonKind(
        buy, l.highlighted ? Material::ButtonKind::filled : Material::ButtonKind::elevated);
    column->addWidget(buy);
    // The final stretch keeps the content at the top when a card in a row is taller than its own
    // content.
    column->addStretch(1);
    card->setChild(body);
    // As wide as its body asks, narrower where the window is.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return card;
}

} // namespace

LandingPricing::LandingPricing(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceDim), 40, 80, parent)
{
    column()->addWidget(heading(QStringLiteral("Choose the License That Fits Your Needs"), this));
    column()->addSpacing(50);
    QList<QWidget *> cards;
    // Each card is parented to the section first; the multi-child widget then lays them out in
    // table order.
    for (const License &l : licenses())
        cards << licenseCard(l, this);
    // Starts in the current wide state; the connection below switches it only when that state
    // changes.
    m_cards = new RowOrColumnMultiChild(cards, isWide(), this);
    m_cards->setSpacing(30);
    column()->addWidget(m_cards, 0, Qt::AlignHCenter);
    connect(this, &LandingSection::wideChanged, m_cards, &RowOrColumnMultiChild::setRow);
}
