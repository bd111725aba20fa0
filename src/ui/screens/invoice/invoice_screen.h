#pragma once

#include "ui/screens/common/showcase_screen.h"

class InvoiceTableWidget;

// "Invoice": the invoice list, one card titled "Invoice" holding the invoice table.
class InvoiceScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit InvoiceScreen(QWidget *parent = nullptr);

    InvoiceTableWidget *tableWidget() const { return m_table; }

private:
    InvoiceTableWidget *m_table;
};
