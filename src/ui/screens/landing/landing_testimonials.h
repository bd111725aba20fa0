#pragma once

#include "ui/screens/landing/landing_section.h"

// "Real Feedback from Satisfied Clients": three testimonial cards (avatar, name, five stars by the
// rating, the quote), side by side on a wide window, stacked otherwise, 30 apart; then a centred
// row of client logos.
class LandingTestimonials : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingTestimonials(QWidget *parent = nullptr);

    // The stars of a rating out of five: filled below the rating, outlined from there on.
    static QStringList starIcons(int rating);
};
