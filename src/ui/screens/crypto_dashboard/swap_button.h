#pragma once

#include <QAbstractButton>

// The small rounded tile in the theme's primary colour with a white swap icon that exchanges the
// two currencies of the investment chart.
class SwapButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SwapButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
