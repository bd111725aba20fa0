#pragma once

#include "ui/screens/common/showcase_screen.h"

class ResponsiveTwoWidgets;

// The eCommerce dashboard: the statistics band (account balance, total orders, new users,
// products on sale), total visitors beside visitors by region, and the product ranking beside the
// activity log, each pair side by side from 550 available pixels on.
class EcommerceDashboardScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit EcommerceDashboardScreen(QWidget *parent = nullptr);

    // The three bands, top to bottom: statistics, visitors, ranking and activity.
    const QList<ResponsiveTwoWidgets *> &bands() const { return m_bands; }

private:
    QList<ResponsiveTwoWidgets *> m_bands;
};
