/*
 * A text style list over the theme's text theme, not the primary one.
 */
#include "ui/widgets/surfaces/text_theme_showcase.h"

TextThemeShowcase::TextThemeShowcase(QWidget *parent)
    : TextStyleList(false, parent)
{ }
