#pragma once

#include "ui/screens/common/showcase_screen.h"

class CustomerTableWidget;

// "Customer": one card with the paginated, sortable customer table.
class CustomerScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit CustomerScreen(QWidget *parent = nullptr);

    CustomerTableWidget *table() const { return m_table; }

private:
    CustomerTableWidget *m_table;
};
