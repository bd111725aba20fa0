#pragma once

#include "ui/widgets/surfaces/text_style_list.h"

// The fifteen styles of the theme's text theme and its font.
class TextThemeShowcase : public TextStyleList
{
    Q_OBJECT

public:
    explicit TextThemeShowcase(QWidget *parent = nullptr);
};
