/*
 * Assembles the Visitors by Region card: a summary row with a downward red pill and a green
 * comparison line, the scope chip row, a world map whose fill comes from countryColor, and a
 * four-column table built from the ecommerce region data.
 */
#include "ui/screens/ecommerce/visitor_by_region_widget.h"

#include "core/real_format.h"
#include "ui/screens/ecommerce/ecommerce_data.h"
#include "ui/screens/ecommerce/proportional_table.h"
#include "ui/screens/ecommerce/summary_row.h"
#include "ui/style/material_colors.h"
#include "ui/style/paint_util.h"
#include "ui/widgets/map/world_map_widget.h"
#include "ui/widgets/page/choice_chip_row.h"

#include <QVBoxLayout>

namespace {
constexpr int kPadding = 25;

// Joins a count and its share as "count (share%)", with the share formatted by formatReal.
QString countWithShare(int count, double share)
{
    return QString::number(count) + QLatin1String(" (") + formatReal(share) + QLatin1String("%)");
}
} // namespace

const QStringList &VisitorByRegionWidget::scopeLabels()
{
    static const QStringList labels {"Country", "City", "Continent", "Sub Continent"};
    return labels;
}

// Only the codes "cn" and "us" get the tertiary colour. Every other code, including an empty or
// unknown one, gets onSurface at 0.6 alpha, both taken from the theme passed in.
QColor VisitorByRegionWidget::countryColor(const QString &code, const quillary::ThemeData &theme)
{
    if (code == QLatin1String("cn") || code == QLatin1String("us"))
        return PaintUtil::scheme(theme, quillary::SchemeColor::tertiary);
    return PaintUtil::withAlpha(PaintUtil::scheme(theme, quillary::SchemeColor::onSurface), 0.6);
}

VisitorByRegionWidget::VisitorByRegionWidget(QWidget *parent)
    : DashboardCard(QStringLiteral("Visitors by Region"), kPadding, parent)
    , m_scopes(new ChoiceChipRow(scopeLabels(), 8))
    , m_map(new WorldMapWidget)
{
    SummaryRow::add(
        body(), QStringLiteral("1.38m"), QStringLiteral("arrow_downward"), QStringLiteral("102k"),
        [](const quillary::ThemeData &) { return QColor::fromRgba(MaterialColors::red); },
        QStringLiteral("+4.51% compare to last week"),
        [](const quillary::ThemeData &) { return QColor::fromRgba(MaterialColors::green); });
    body()->addWidget(m_scopes);
    // countryColor is static, so it needs no instance and can be handed over as a plain function.
    m_map->setColouring(&VisitorByRegionWidget::countryColor);
    body()->addWidget(m_map);

    QList<QStringList> rows;
    // The users and sessions cells each pair a count with its share; the bounce rate is a bare
    // formatted percentage.
    for (const VisitorRegionData &r : EcommerceData::visitorRegions())
        rows << QStringList {r.country, countWithShare(r.users, r.usersPercent),
                             countWithShare(r.sessions, r.sessionsPercent),
                             formatReal(r.bounceRate) + QLatin1Char('%')};
    body()->addWidget(
        new ProportionalTable({"Country", "Users", "Sessions", "Bounce Rate"}, {3, 2, 2, 2}, rows));
}
