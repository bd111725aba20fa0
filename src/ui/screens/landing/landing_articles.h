#pragma once

#include "ui/screens/landing/landing_section.h"

class RowOrColumnMultiChild;

// "Explore Our Latest Articles and Updates": three article cards, side by side on a wide window,
// stacked otherwise, 30 apart.
class LandingArticles : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingArticles(QWidget *parent = nullptr);
};
