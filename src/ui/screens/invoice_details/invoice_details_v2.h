#pragma once

#include "model/invoice_details_data.h"

#include <QWidget>

class InvoiceItemsBlock;
class InvoiceTotalsBlock;
class QBoxLayout;
class QrCodeView;

// The on-screen invoice, laid out like the printed one: the brand word with the status chip and
// the invoice number, the "FROM" and "TO" addresses beside a QR code of "Invoice <number>", the
// invoice and due dates, the billed lines, the totals, and a footer with the payment note, the
// thanks and the signature. Amounts and dates follow the system locale.
class InvoiceDetailsV2 : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceDetailsV2(const InvoiceDetailsPdfData &invoice, QWidget *parent = nullptr);

    InvoiceItemsBlock *itemsBlock() const { return m_items; }
    InvoiceTotalsBlock *totalsBlock() const { return m_totals; }
    QrCodeView *qrCode() const { return m_qr; }
    // Whether the header, the addresses and the dates stand in rows (false: stacked, in a
    // document narrower than kStackedBelow).
    bool inRows() const;

    static constexpr int kStackedBelow = 560;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_buildHeader(const InvoiceDetailsPdfData &invoice);
    QWidget *_buildAddresses(const InvoiceDetailsPdfData &invoice);
    QWidget *_buildDates(const InvoiceDetailsPdfData &invoice);
    QWidget *_buildFooter(const InvoiceDetailsPdfData &invoice);

    QList<QBoxLayout *> m_rows; // header, addresses, dates
    InvoiceItemsBlock *m_items = nullptr;
    InvoiceTotalsBlock *m_totals = nullptr;
    QrCodeView *m_qr = nullptr;
};
