#pragma once

#include <QWidget>

class CreateInvoiceForm;
class QScrollArea;
class QVBoxLayout;
class ScreenTopHeader;

// "Create Invoice": the invoice entry form in one card under the page's title, in a scrolling
// column at most 1000 wide and centred. It measures the width the frame leaves it and hands the
// screen type to the form, which re-arranges its rows when the type changes.
class CreateInvoiceScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CreateInvoiceScreen(QWidget *parent = nullptr);

    CreateInvoiceForm *form() const { return m_form; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    ScreenTopHeader *m_header;
    CreateInvoiceForm *m_form;
};
