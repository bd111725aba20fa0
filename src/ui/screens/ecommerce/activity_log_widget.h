#pragma once

#include "ui/screens/ecommerce/dashboard_card.h"

#include <QColor>

// "Activity Log": a timeline of seven entries, each a tinted circle with its icon, a connector
// down to the next entry (none under the last), and the message over its time.
class ActivityLogWidget : public DashboardCard
{
    Q_OBJECT

public:
    explicit ActivityLogWidget(QWidget *parent = nullptr);

    struct Entry
    {
        QString icon;
        bool outlined;
        QRgb color;
        QString message;
        QString time;
    };
    static const QList<Entry> &entries();
    // Whether the entry at `index` draws the connector under its circle.
    static bool hasConnector(int index);
};
