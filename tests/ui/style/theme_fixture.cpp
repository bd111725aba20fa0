/*
 * Builds the light and dark themes from the fixture's settings through the theme pair builder.
 */
#include "tests/ui/style/theme_fixture.h"

#include "theme/data/theme_builders.h"

quillary::ThemeData ThemeFixture::light() const
{
    return quillary::buildThemePair(controller()).light;
}

quillary::ThemeData ThemeFixture::dark() const
{
    return quillary::buildThemePair(controller()).dark;
}
