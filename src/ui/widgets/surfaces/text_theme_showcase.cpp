#include "text_theme_showcase.h"

TextThemeShowcase::TextThemeShowcase(QWidget *parent)
    : TextStyleList(false, parent)
{ }
