#pragma once

#include "core/screen_type.h"
#include "ui/screens/create_invoice/invoice_form_lines.h"

#include <QDate>
#include <QWidget>

class AlertDialog;
class InvoiceItemsTable;
class LabeledDropdown;
class LabeledTextArea;
class LabeledTextField;
class QBoxLayout;
class QLabel;
class TextField;

// The invoice entry form: number, currency, dates and payment method, billing and shipping
// addresses, the item lines with their live amounts, tax and discount percentages with live
// totals, and notes. It keeps what is typed only while it is shown: nothing is checked, saved
// or sent.
class CreateInvoiceForm : public QWidget
{
    Q_OBJECT

public:
    explicit CreateInvoiceForm(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    ScreenType screenType() const { return m_screenType; }

    const InvoiceFormLines &lines() const { return m_lines; }
    InvoiceItemsTable *itemsTable() const { return m_items; }
    TextField *taxField() const { return m_tax; }
    TextField *discountField() const { return m_discount; }
    // The column of subtotal, tax, discount and total.
    QWidget *totals() const { return m_totals; }
    QLabel *subtotalLabel() const { return m_subtotal; }
    QLabel *totalLabel() const { return m_total; }
    LabeledTextField *invoiceDateField() const { return m_invoiceDateField; }
    LabeledTextField *dueDateField() const { return m_dueDateField; }
    LabeledDropdown *paymentMethodField() const { return m_paymentMethod; }
    QDate invoiceDate() const { return m_invoiceDate; }
    QDate dueDate() const { return m_dueDate; }

    // Appends a blank line.
    void addItem();
    // Stores a picked date when it differs from the one shown.
    void setInvoiceDate(const QDate &date);
    void setDueDate(const QDate &date);
    // Opens the date picker of a date field on its date (2000-01-01 to 2101-01-01).
    AlertDialog *openDatePicker(LabeledTextField *field);

    static QString dateText(const QDate &date); // yyyy-MM-dd

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_buildHeader();
    QWidget *_buildTopForm();
    QWidget *_buildAddressForms();
    QWidget *_buildAddressField(const QString &title);
    QWidget *_buildPhoneField();
    QWidget *_buildItemsTable();
    QWidget *_buildTotals();
    QWidget *_buildTotalRow(const QString &label, QWidget *value, bool isTotal = false);
    QWidget *_buildNotes();
    LabeledTextField *_buildDateField(const QString &label, const QDate &date);
    void refreshTotals();

    ScreenType m_screenType;
    InvoiceFormLines m_lines;
    QDate m_invoiceDate;
    QDate m_dueDate;
    QList<QBoxLayout *> m_responsiveRows;
    InvoiceItemsTable *m_items = nullptr;
    QWidget *m_totals = nullptr;
    TextField *m_tax = nullptr;
    TextField *m_discount = nullptr;
    QLabel *m_subtotal = nullptr;
    QLabel *m_total = nullptr;
    LabeledTextField *m_invoiceDateField = nullptr;
    LabeledTextField *m_dueDateField = nullptr;
    LabeledDropdown *m_paymentMethod = nullptr;
};
