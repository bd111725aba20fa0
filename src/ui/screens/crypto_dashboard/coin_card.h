#pragma once

#include "ui/screens/crypto_dashboard/crypto_data.h"

#include <QWidget>

// One coin balance card: the coin's tile and symbol with the day's change (green arrow up when
// rising, red arrow down otherwise) over the amount and its value, on a box tinted with the
// coin's accent colour.
class CoinCard : public QWidget
{
    Q_OBJECT

public:
    explicit CoinCard(const CryptoDashboardCard &data, QWidget *parent = nullptr);

    const CryptoDashboardCard &data() const { return m_data; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CryptoDashboardCard m_data;
};
