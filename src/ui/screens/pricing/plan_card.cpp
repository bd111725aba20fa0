/*
 * Builds the card of one PricingPlan: a header with the upper-cased name and, for popular plans, a
 * chip, then a picture, a price row, feature rows and a button. The three price labels are created
 * once and refilled by setYearly, which the constructor calls with false, so a new card shows the
 * monthly price. shownPrice reads back whichever labels are not hidden. Popular plans get
 * elevation 8 rather than 2, a filled button rather than an elevated one and, through look, a
 * primary border rather than the divider colour.
 */
#include "ui/screens/pricing/plan_card.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/asset_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {

ThemedLabel *schemeLabel(const QString &text, TextStyleRole role, SchemeColor color,
                         QWidget *parent)
{
    auto *label = new ThemedLabel(text, role, parent);
    // The colour is a function of the theme data it receives rather than a fixed QColor, taking
    // the given scheme entry from that data.
    label->setColor([color](const quillary::ThemeData &t) { return PaintUtil::scheme(t, color); });
    return label;
}

QWidget *popularChip(QWidget *parent)
{
    auto *chip = schemeLabel(QStringLiteral("POPULAR"), TextStyleRole::labelSmall,
                             SchemeColor::onPrimaryContainer, parent);
    chip->setPixelSize(10);
    chip->setContentsMargins(8, 2, 8, 2);
    // Auto-fill paints the palette's Window role behind the text, which is the role paint sets.
    chip->setAutoFillBackground(true);
    chip->setObjectName(QStringLiteral("popularChip"));
    // The container colour follows the theme at paint time through the palette.
    auto paint = [chip] {
        QPalette p = chip->palette();
        p.setColor(QPalette::Window,
                   PaintUtil::scheme(Theme::current(), SchemeColor::primaryContainer));
        chip->setPalette(p);
    };
    // One call sets the colour for the current theme, and the connection repeats it on each theme
    // change. Using the chip as context ends the connection when the chip is destroyed.
    paint();
    QObject::connect(Theme::notifier(), &ThemeNotifier::changed, chip, paint);
    return chip;
}

} // namespace

PlanCard::PlanCard(PricingPlan plan, QWidget *parent)
    : MaterialCard(qreal(plan.popular ? 8 : 2), parent)
    , m_plan(std::move(plan))
{
    setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    auto *name = new ThemedLabel(m_plan.name.toUpper(), TextStyleRole::titleSmall, this);
    name->setWeight(QFont::Bold);
    head->addWidget(name);
    head->addStretch(1);
    if (m_plan.popular)
        head->addWidget(popularChip(this));
    column->addLayout(head);
    column->addSpacing(24);
    column->addWidget(new AssetPicture(m_plan.image, 80, this));
    column->addSpacing(24);

    auto *price = new QHBoxLayout;
    price->setSpacing(2);
    price->addStretch(1);
    m_currency = new ThemedLabel(QStringLiteral("$"), TextStyleRole::titleMedium, this);
    m_amount = new ThemedLabel(QString(), TextStyleRole::displayMedium, this);
    m_period = new ThemedLabel(QString(), TextStyleRole::titleMedium, this);
    // The 12-pixel top inset lowers "/mo" or "/yr" beside the large amount, while the "$" stays
    // aligned to the top.
    m_period->setContentsMargins(0, 12, 0, 0);
    price->addWidget(m_currency, 0, Qt::AlignTop);
    price->addWidget(m_amount);
    price->addWidget(m_period, 0, Qt::AlignVCenter);
    price->addStretch(1);
    column->addLayout(price);
    column->addSpacing(16);

    // Included features come first, then excluded ones, each row marked by a different icon and
    // colour.
    for (const QString &feature : std::as_const(m_plan.included))
        column->addWidget(featureRow(feature, true));
    for (const QString &feature : std::as_const(m_plan.excluded))
        column->addWidget(featureRow(feature, false));
    column->addSpacing(32);

    auto *choose = new QPushButton(QStringLiteral("Choose ") + m_plan.name, this);
    Material::setButtonKind(
        choose, m_plan.popular ? Material::ButtonKind::filled : Material::ButtonKind::elevated);
    choose->setMinimumHeight(48);
    column->addWidget(choose);
    // Without this call the amount label would stay empty and the period labels would show until
    // the first switch.
    setYearly(false);
}

QWidget *PlanCard::featureRow(const QString &text, bool included)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(8);
    auto *icon = new QLabel(row);
    const QColor color = included ? QColor(0xFF4CAF50) : QColor(0xFFF44336);
    icon->setPixmap(
        MaterialIcon::pixmap(included ? QStringLiteral("check") : QStringLiteral("close"), 20,
                             color, devicePixelRatioF()));
    layout->addWidget(icon);
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, row);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

void PlanCard::setYearly(bool yearly)
{
    // isFree compares case-insensitively with "free". Silver's prices read "Free" in both periods,
    // so "$" and the period are hidden and the amount shows "Free".
    const bool free = m_plan.isFree(yearly);
    m_currency->setVisible(!free);
    m_period->setVisible(!free);
    m_amount->setText(free ? QStringLiteral("Free") : m_plan.price(yearly));
    m_period->setText(yearly ? QStringLiteral("/yr") : QStringLiteral("/mo"));
}

QStringList PlanCard::shownPrice() const
{
    QStringList parts;
    for (const QLabel *label : {static_cast<QLabel *>(m_currency), static_cast<QLabel *>(m_amount),
                                static_cast<QLabel *>(m_period)})
        if (!label->isHidden())
            parts << label->text();
    return parts;
}

MaterialSurface::Look PlanCard::look(const quillary::ThemeData &theme) const
{
    // Everything but the border comes from the base card's look.
    Look l = MaterialCard::look(theme);
    l.border
        = m_plan.popular ? theme.colorScheme.primary().toQColor() : theme.dividerColor.toQColor();
    return l;
}
