/*
 * Builds the dashboard's statistic cards. Each has a large value, a change pill with "compare to
 * last week", two last-update lines, and a large outlined icon at the right. Three subclasses fill
 * in fixed content, and TotalOrdersCard also puts a pending chip beside its value through
 * addBesideValue. ValueRow holds the value and any such extras, and shows them in a row or
 * stacked, depending on whether its width covers their combined size hints.
 */
#include "ui/screens/ecommerce/statistic_cards.h"

#include "ui/style/material_colors.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/status_pill.h"
#include "ui/widgets/page/themed_icon.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

using quillary::SchemeColor;
using quillary::TextStyleRole;

namespace {
constexpr int kPadding = 25;
constexpr int kIconSize = 60;
constexpr int kValueGap = 12;
} // namespace

// The value with what stands beside it, in a row where the width allows, else stacked (a card
// a quarter of a page wide has no room for the pending-orders chip beside "302").
class StatisticCard::ValueRow : public QWidget
{
public:
    explicit ValueRow(QWidget *value)
        : m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        // Takes the column's width whatever it holds, and arranges itself for that width.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(kValueGap);
        m_layout->addWidget(value);
        m_layout->addStretch(1);
    }

    void add(QWidget *widget)
    {
        // Inserted before the trailing stretch so the stretch stays last. The layout is rearranged
        // at once because the new widget changes the width needed.
        m_layout->insertWidget(m_layout->count() - 1, widget);
        m_extras << widget;
        arrange(width());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        arrange(event->size().width());
    }

private:
    void arrange(int width)
    {
        int needed = 0;
        // Adds up the size hints, with a 12-pixel gap before each widget once the sum is nonzero,
        // and skips the stretch because it has no widget. For example, a 60-wide value and a
        // 70-wide chip need 142.
        for (int i = 0; i < m_layout->count(); ++i) {
            if (QWidget *w = m_layout->itemAt(i)->widget())
                needed += w->sizeHint().width() + (needed ? kValueGap : 0);
        }
        // The sum is always measured in row form, even while stacked, so the layout returns to a
        // row as soon as the width fits.
        const bool row = width >= needed;
        const auto direction = row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Nothing changes while the direction already matches, so repeated resizes within one mode
        // only re-measure.
        if (m_layout->direction() == direction)
            return;
        m_layout->setDirection(direction);
        // When stacked, items sit 4 pixels apart and extras align to the leading edge instead of
        // being centred beside the value.
        m_layout->setSpacing(row ? kValueGap : 4);
        for (QWidget *extra : std::as_const(m_extras))
            m_layout->setAlignment(extra, row ? Qt::AlignVCenter : Qt::AlignLeading);
    }

    QBoxLayout *m_layout;
    QList<QWidget *> m_extras;
};

void StatisticCard::addBesideValue(QWidget *widget)
{
    // Relies on m_valueRow, which the StatisticCard constructor creates before any subclass
    // constructor body runs.
    m_valueRow->add(widget);
}

StatisticCard::StatisticCard(const Content &content, QWidget *parent)
    : DashboardCard(content.title, kPadding, parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);

    m_valueRow = new ValueRow(new ThemedLabel(content.value, TextStyleRole::headlineLarge));
    column->addWidget(m_valueRow);

    auto *compare = new QHBoxLayout;
    compare->setSpacing(8);
    compare->addWidget(
        new StatusPill(content.pill, QColor::fromRgba(content.pillColor), content.pillOpacity));
    auto *compareText
        = new ThemedLabel(QStringLiteral("compare to last week"), TextStyleRole::bodySmall);
    compareText->setWordWrap(true);
    compare->addWidget(compareText, 1);
    column->addLayout(compare);

    // Both last-update lines take the theme's on-surface-variant colour.
    for (const QString &line :
         {QStringLiteral("last updated on"), QStringLiteral("Feb 3, 4:09:57 AM UTC")}) {
        auto *label = new ThemedLabel(line, TextStyleRole::bodySmall);
        label->setColor([](const quillary::ThemeData &theme) {
            return PaintUtil::scheme(theme, SchemeColor::onSurfaceVariant);
        });
        column->addWidget(label);
    }
    // Stretch 1 gives the text column all the width beside the 60-pixel icon.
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
    // Added after the base constructor has built the value row, so the row decides at once whether
    // the chip fits beside "302".
    addBesideValue(pending);
}
