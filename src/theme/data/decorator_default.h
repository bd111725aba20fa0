#pragma once

// The default content padding of text fields on each side, used for the sides the user leaves
// unset when setting some of them.

#include "theme/adapters/setting_enums.h"

#include <QString>

class ThemeController;

namespace quillary {

enum class DecoratorDefault { start, top, end, bottom };

// The default padding of a side for a border type, fill, density and Material version.
double decoratorDefaultPadding(DecoratorDefault side, FlexInputBorderType borderType, bool filled,
                               bool dense, bool useMaterial3);

// DecoratorDefault.padding: the default of a side for the controller's text-field settings.
double padding(DecoratorDefault side, const ThemeController &controller);
// DecoratorDefault.asLabel: that padding as a whole number followed by " dp".
QString asLabel(DecoratorDefault side, const ThemeController &controller);

} // namespace quillary
