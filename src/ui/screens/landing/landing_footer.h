#pragma once

#include "ui/screens/landing/landing_section.h"

// The closing band on the dark primary colour: the logo and the product line beside (wide) or
// above three columns of links, which have no actions.
class LandingFooter : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingFooter(QWidget *parent = nullptr);
};
