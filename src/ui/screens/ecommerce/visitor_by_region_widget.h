#pragma once

#include "ui/screens/ecommerce/dashboard_card.h"

class ChoiceChipRow;
class WorldMapWidget;

// "Visitors by Region": the visitor total with its change, the scope chips (they change only
// themselves), the world map with China and the United States in the tertiary colour, and the
// country table.
class VisitorByRegionWidget : public DashboardCard
{
    Q_OBJECT

public:
    explicit VisitorByRegionWidget(QWidget *parent = nullptr);

    static const QStringList &scopeLabels();
    // The map's fill of a country under a theme.
    static QColor countryColor(const QString &code, const quillary::ThemeData &theme);

    ChoiceChipRow *scopeChips() const { return m_scopes; }
    WorldMapWidget *map() const { return m_map; }

private:
    ChoiceChipRow *m_scopes;
    WorldMapWidget *m_map;
};
