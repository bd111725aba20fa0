#pragma once

#include "core/screen_type.h"

#include <QWidget>

class CryptoDashboardInsideWidget;

// "Crypto Dashboard", the page "/dashboard" opens on: coin balances, featured offers, the
// investment chart, buy/sell, quick transfer and the trade history. It measures the page width
// and re-arranges its content only when the screen type changes.
class CryptoDashboardScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CryptoDashboardScreen(QWidget *parent = nullptr);

    ScreenType screenType() const;
    CryptoDashboardInsideWidget *inside() const { return m_inside; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    CryptoDashboardInsideWidget *m_inside;
};
