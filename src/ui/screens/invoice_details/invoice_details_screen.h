#pragma once

#include "ui/screens/common/showcase_screen.h"

class InvoiceDetailsV2;
class QPushButton;

// "Invoice Details": the demonstration invoice laid out like a printed document, at most 1000
// wide and centred, under a card header with "Download" (no action) and "Print", which hands
// the same invoice to the print service and returns at once.
class InvoiceDetailsScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit InvoiceDetailsScreen(QWidget *parent = nullptr);

    InvoiceDetailsV2 *document() const { return m_document; }
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *printButton() const { return m_print; }

    static constexpr int kMaximumWidth = 1000;

private:
    void _onPrint();

    InvoiceDetailsV2 *m_document;
    QPushButton *m_download;
    QPushButton *m_print;
};
