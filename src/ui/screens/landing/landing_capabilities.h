#pragma once

#include "ui/screens/landing/landing_section.h"

// "Discover Our Core Services and Capabilities": eight service cards (200 × 300) in a centred
// wrap at most 1200 wide.
class LandingCapabilities : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingCapabilities(QWidget *parent = nullptr);

    static constexpr int kCardCount = 8;
};
