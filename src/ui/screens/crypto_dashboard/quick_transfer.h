#pragma once

#include "ui/widgets/page/header_card.h"

class QLineEdit;
class QPushButton;

// "Quick Transfer": a scrolling row of recent contacts with an add button, the chosen contact,
// and the amount with the "Transfer" button. Nothing is sent; the amount's starting text is set
// once, when the panel is created.
class QuickTransfer : public HeaderCard
{
    Q_OBJECT

public:
    explicit QuickTransfer(QWidget *parent = nullptr);

    QLineEdit *amount() const { return m_amount; }
    QPushButton *transferButton() const { return m_transfer; }

protected:
    // The arrow of "Transfer" points the way the text reads.
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *m_amount;
    QPushButton *m_transfer;
};
