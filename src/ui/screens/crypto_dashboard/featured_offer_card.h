#pragma once

#include "ui/screens/crypto_dashboard/crypto_data.h"

#include <QWidget>

// One featured offer: its picture across the top, the owner with their avatar, a divider, the
// price with the coin, and the remaining time and views.
class FeaturedOfferCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kImageHeight = 150;
    static constexpr int kPreferredWidth = 280;

    explicit FeaturedOfferCard(const FeaturedBtcCard &data, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FeaturedBtcCard m_data;
};
