#pragma once

#include "ui/screens/landing/landing_section.h"

class AssetPicture;

// The opening band: the customer line, the headline, the introduction, "Contact Us" and a
// picture of the dashboard in the theme's current mode (600 wide on a wide window).
class LandingHero : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingHero(QWidget *parent = nullptr);

    // The picture shown for the current theme.
    QString screenshotName() const;
    static QString screenshotFor(bool dark);

private:
    void refreshScreenshot();

    AssetPicture *m_screenshot;
};
