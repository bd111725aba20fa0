#pragma once

#include <QWidget>

// The "Site is Under Maintenance" page; its button goes back to the page below.
class MaintenanceScreen : public QWidget
{
    Q_OBJECT

public:
    explicit MaintenanceScreen(QWidget *parent = nullptr);
};
