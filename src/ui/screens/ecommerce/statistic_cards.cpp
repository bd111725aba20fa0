#include "ui/screens/ecommerce/statistic_cards.h"

#include "ui/style/material_colors.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/status_pill.h"
#include "ui/widgets/page/themed_icon.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 25;
constexpr int kIconSize = 60;
} // namespace

StatisticCard::StatisticCard(const Content &content, QWidget *parent)
    : DashboardCard(content.title, kPadding, parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);

    auto *valueRow = new QHBoxLayout;
    valueRow->setSpacing(12);
    valueRow->addWidget(new ThemedLabel(content.value, TextStyleRole::headlineLarge));
    valueRow->addStretch(1);
    m_valueRow = valueRow;
    column->addLayout(valueRow);

    auto *compare = new QHBoxLayout;
    compare->setSpacing(8);
    compare->addWidget(
        new StatusPill(content.pill, QColor::fromRgba(content.pillColor), content.pillOpacity));
    auto *compareText
        = new ThemedLabel(QStringLiteral("compare to last week"), TextStyleRole::bodySmall);
    compareText->setWordWrap(true);
    compare->addWidget(compareText, 1);
    column->addLayout(compare);

    for (const QString &line :
         {QStringLiteral("last updated on"), QStringLiteral("Feb 3, 4:09:57 AM UTC")}) {
        auto *label = new ThemedLabel(line, TextStyleRole::bodySmall);
        label->setColor([](const quillary::ThemeData &theme) {
            return PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant);
        });
        column->addWidget(label);
    }
    row->addLayout(column, 1);
    row->addWidget(new ThemedIcon(
                       content.icon, kIconSize,
                       [](const quillary::ThemeData &theme) {
                           return PaintUtil::scheme(theme, SchemeColor::primary);
                       },
                       MaterialIcon::Variant::outlined),
                   0, Qt::AlignVCenter);
    body()->addLayout(row);
}

NewUserCard::NewUserCard(QWidget *parent)
    : StatisticCard({QStringLiteral("New User"), QStringLiteral("1,958"), QStringLiteral("-5.6%"),
                     MaterialColors::red, 0.1, QStringLiteral("person_add_alt_1")},
                    parent)
{ }

ProductOnSaleCard::ProductOnSaleCard(QWidget *parent)
    : StatisticCard({QStringLiteral("Product on Sale"), QStringLiteral("91"), QStringLiteral("+0%"),
                     MaterialColors::grey, 0.2, QStringLiteral("store")},
                    parent)
{ }

TotalOrdersCard::TotalOrdersCard(QWidget *parent)
    : StatisticCard({QStringLiteral("Total Orders"), QStringLiteral("302"), QStringLiteral("+12%"),
                     MaterialColors::blue, 0.1, QStringLiteral("inventory_2")},
                    parent)
{
    auto *pending = new StatusPill(QStringLiteral("3 pending"),
                                   QColor::fromRgba(MaterialColors::orange), 0.1);
    pending->setIcon(QStringLiteral("warning_amber"));
    pending->setObjectName(QStringLiteral("pendingChip"));
    auto *row = static_cast<QHBoxLayout *>(valueRow());
    row->insertWidget(1, pending, 0, Qt::AlignVCenter);
}
