#pragma once

#include "ui/screens/common/showcase_screen.h"

class DataTableWidget;

// "DataTable": one card with the paginated, sortable table of the generated orders.
class DataTableScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit DataTableScreen(QWidget *parent = nullptr);

    DataTableWidget *table() const { return m_table; }

private:
    DataTableWidget *m_table;
};
