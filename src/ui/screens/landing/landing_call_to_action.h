#pragma once

#include "ui/screens/landing/landing_section.h"

// The call to action on the surface tint: "Build Faster with Our Premium Admin Template", its
// line of encouragement and "Buy Our Template" (which does nothing).
class LandingCallToAction : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingCallToAction(QWidget *parent = nullptr);
};
