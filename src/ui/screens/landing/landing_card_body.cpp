#include "ui/screens/landing/landing_card_body.h"

LandingCardBody::LandingCardBody(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize LandingCardBody::sizeHint() const
{
    // Its texts wrap, so it asks for its full width rather than for its longest line.
    return {kWidth, QWidget::sizeHint().height()};
}
