#pragma once

// Small colour rules the scheme engine and the component themes share.

#include "theme/engine/argb.h"
#include "theme/engine/color_scheme.h"

namespace quillary {

// White, or black where white would not reach a 4.5:1 contrast on `background` and black
// reads better.
engine::Argb onColorFor(engine::Argb background);

// The default error colours of a mode: Material 3 (tones 40/90 light, 80/30 dark of the error
// palette) or the Material 2 guide's colours.
engine::Argb defaultErrorColor(engine::Brightness brightness, bool material3);
engine::Argb defaultErrorContainerColor(engine::Brightness brightness, bool material3);

} // namespace quillary
