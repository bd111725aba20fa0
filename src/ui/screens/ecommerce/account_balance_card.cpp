/*
 * Lays out the account balance card and paints its background itself. The layout holds a header
 * with a title and a white "more" button, the bold balance, a green change pill with its caption,
 * and two lines of last-update text. paintEvent clips to a rounded rectangle inside the contents
 * margins, fills it dark and draws the pattern asset over it, so every child widget sits on that
 * painted card.
 */
#include "ui/screens/ecommerce/account_balance_card.h"

#include "ui/style/app_assets.h"
#include "ui/style/material_colors.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/navigation/bar_icon_button.h"
#include "ui/widgets/page/status_pill.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 25;
constexpr qreal kRadius = 12;

// Makes a themed label whose colour callback ignores the theme and always returns the given ARGB
// value, so these texts keep their fixed light colours on the dark card.
ThemedLabel *label(const QString &text, TextStyleRole role, QRgb color, QWidget *parent)
{
    auto *l = new ThemedLabel(text, role, parent);
    l->setColor([color](const quillary::ThemeData &) { return QColor::fromRgba(color); });
    return l;
}
} // namespace

AccountBalanceCard::AccountBalanceCard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Account Balance"));
    // The gutters of the first card of the page: 8 at the sides and above.
    setContentsMargins(8, 8, 8, 0);
    auto *column = new QVBoxLayout(this);
    // A layout is placed inside the widget's contents rect, so the texts sit 25 pixels inside the
    // painted card, which fills the same rect.
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(label(QStringLiteral("Account Balance"), TextStyleRole::titleMedium,
                            MaterialColors::grey300, this),
                      1);
    header->addWidget(new BarIconButton(
        QStringLiteral("more_vert"), QStringLiteral("More"),
        [](const quillary::ThemeData &) { return QColor(Qt::white); }, this));
    column->addLayout(header);

    ThemedLabel *balance
        = label(QStringLiteral("$24,345.99"), TextStyleRole::headlineLarge, 0xFFFFFFFF, this);
    balance->setWeight(QFont::Bold);
    column->addWidget(balance);

    auto *compare = new QHBoxLayout;
    compare->setSpacing(8);
    compare->addWidget(new StatusPill(QStringLiteral("+12.5%"),
                                      QColor::fromRgba(MaterialColors::green), 0.2, this));
    compare->addWidget(label(QStringLiteral("Compared to last month"), TextStyleRole::bodySmall,
                             MaterialColors::grey300, this),
                       1);
    column->addLayout(compare);
    column->addSpacing(8);
    column->addWidget(label(QStringLiteral("Last update on"), TextStyleRole::bodySmall,
                            MaterialColors::grey300, this));
    column->addWidget(label(QStringLiteral("Feb 3, 4.09.57 AM UTG"), TextStyleRole::bodySmall,
                            MaterialColors::grey300, this));
}

void AccountBalanceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The card is the contents rect, so the 8-pixel gutters above and at the sides stay unpainted.
    const QRectF card(contentsRect());
    shape.addRoundedRect(card, kRadius, kRadius);
    // Clipping to the rounded path trims both the fill and the cover pattern to the 12-pixel
    // corners.
    painter.setClipPath(shape);
    painter.fillRect(card, QColor::fromRgba(kFill));
    AppAssets::paintCover(&painter, card, QStringLiteral("patterns/pattern"));
}
