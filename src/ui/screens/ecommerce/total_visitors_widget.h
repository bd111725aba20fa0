#pragma once

#include "ui/screens/ecommerce/dashboard_card.h"

#include <QList>
#include <QPair>

class ChoiceChipRow;
class ThemedChart;

// "Total Visitors": the visitor count with its change, the period chips (they change only
// themselves), the visitors chart over the day (three times as wide as high) and the browser
// table.
class TotalVisitorsWidget : public DashboardCard
{
    Q_OBJECT

public:
    explicit TotalVisitorsWidget(QWidget *parent = nullptr);

    static const QStringList &periodLabels();
    ChoiceChipRow *periodChips() const { return m_periods; }
    // The visitors chart's points (hour label, visitors), made once with the card.
    const QList<QPair<QString, double>> &chartPoints() const { return m_points; }
    ThemedChart *chart() const { return m_chart; }

private:
    ThemedChart *makeChart() const;

    ChoiceChipRow *m_periods;
    const QList<QPair<QString, double>> m_points;
    ThemedChart *m_chart;
};
