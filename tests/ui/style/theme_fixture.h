#pragma once

// Themes built from settings for the style and component tests: the settings fixture of the
// theme construction tests (a controller on a service that keeps nothing, settings given as
// text) and the light or dark theme of both builder paths.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/theme_data.h"

class ThemeFixture : public SettingsFixture
{
public:
    // The theme the application would install for the mode (builder path per
    // "useFlexColorScheme").
    quillary::ThemeData light() const;
    quillary::ThemeData dark() const;
    quillary::ThemeData theme(bool dark) const { return dark ? this->dark() : light(); }
};
