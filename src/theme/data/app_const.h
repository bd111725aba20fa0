#pragma once

// The application's font and text theme.

#include "theme/data/text_theme.h"

#include <QString>

namespace quillary {

struct AppConst
{
    // The application font; its files come with the application.
    static QString fontFamily();
    // The weight of each text style (400 for display, headline, titleLarge and body styles, 500
    // for titleMedium, titleSmall and the label styles).
    static int fontWeight(TextStyleRole role);
    // `theme` in the application font with the application's weights; sizes and colours stay.
    static TextTheme textTheme(const TextTheme &theme);
};

} // namespace quillary
