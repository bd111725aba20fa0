#pragma once

#include <QWidget>

// The inside of a landing page card: 350 wide where the window allows, narrowing with the window
// down to 200 on a phone.
class LandingCardBody : public QWidget
{
public:
    static constexpr int kWidth = 350;
    static constexpr int kMinimumWidth = 200;

    explicit LandingCardBody(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
