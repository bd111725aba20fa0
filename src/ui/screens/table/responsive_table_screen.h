#pragma once

#include "ui/screens/common/showcase_screen.h"

class ResponsiveTableWidget;

// "Responsive Table": the user table in a card whose header holds the "Export" button.
class ResponsiveTableScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ResponsiveTableScreen(QWidget *parent = nullptr);

    ResponsiveTableWidget *table() const { return m_table; }

private:
    ResponsiveTableWidget *m_table;
};
