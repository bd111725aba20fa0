#pragma once

// The resolved look of components in one state, from the theme: what painters and tests read.

#include "theme/data/theme_data.h"
#include "ui/style/material_kind.h"

#include <QColor>

struct ButtonLook
{
    QColor background; // container; transparent for text and outlined buttons
    QColor foreground; // label and icon
    QColor border; // transparent when there is none
    qreal borderWidth = 0;
    qreal elevation = 0;
    QColor shadow;
    quillary::CornerRadius radius;
    quillary::EdgePadding padding;
    qreal minWidth = 0;
    qreal minHeight = 0;
};

struct ButtonStateFlags
{
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

ButtonLook buttonLook(const quillary::ThemeData &theme, Material::ButtonKind kind,
                      const ButtonStateFlags &state);
const quillary::ButtonThemeData &buttonTheme(const quillary::ThemeData &theme,
                                             Material::ButtonKind kind);

struct IconButtonLook
{
    QColor background;
    QColor foreground;
    QColor border;
    qreal borderWidth = 0;
};

// `toggleable`: the button is checkable; `selected`: it is checked.
IconButtonLook iconButtonLook(const quillary::ThemeData &theme, Material::IconButtonKind kind,
                              bool enabled, bool toggleable, bool selected);

// Sizes that follow the visual density and the tap target size.
namespace ComponentSize {
// A component's height at a base height of the standard density.
qreal withDensity(const quillary::ThemeData &theme, qreal baseHeight);
// The height a component takes in layouts: at least the 48 dp tap target when padded.
qreal tapTarget(const quillary::ThemeData &theme, qreal height);
} // namespace ComponentSize
