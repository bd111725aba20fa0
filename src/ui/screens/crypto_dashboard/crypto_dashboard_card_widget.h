#pragma once

#include "ui/widgets/responsive/responsive_two_widgets.h"

// The four coin balance cards: BTC and ETH in one half, LTC and XRP in the other, each half
// itself split in two; four in a row from 1100 pixels on, two by two from 550, stacked below.
class CryptoDashboardCardWidget : public ResponsiveTwoWidgets
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 16;

    explicit CryptoDashboardCardWidget(QWidget *parent = nullptr);
};
