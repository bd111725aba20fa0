#pragma once

#include <QWidget>

// The account balance: white and light grey texts on a dark card covered by the background
// pattern of the asset set, with 12-pixel rounded corners.
class AccountBalanceCard : public QWidget
{
    Q_OBJECT

public:
    explicit AccountBalanceCard(QWidget *parent = nullptr);

    static constexpr QRgb kFill = 0xFF2A2A2A;

protected:
    void paintEvent(QPaintEvent *event) override;
};
