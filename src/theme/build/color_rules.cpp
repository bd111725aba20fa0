/*
 * Picks a readable foreground for a background, and gives the default error and error-container
 * colours of a brightness, with separate Material 3 and older values.
 */
#include "color_rules.h"

#include "theme/engine/contrast.h"

namespace quillary {

engine::Argb onColorFor(engine::Argb background)
{
    // The background's L* tone decides: white when the engine says that tone prefers a light
    // foreground, otherwise black.
    return engine::tonePrefersLightForeground(engine::lstarFromArgb(background)) ? engine::kWhite
                                                                                 : engine::kBlack;
}

engine::Argb defaultErrorColor(engine::Brightness brightness, bool material3)
{
    const bool light = brightness == engine::Brightness::light;
    if (material3)
        return light ? 0xFFBA1A1Au : 0xFFFFB4ABu;
    return light ? 0xFFB00020u : 0xFFCF6679u;
}

engine::Argb defaultErrorContainerColor(engine::Brightness brightness, bool material3)
{
    const bool light = brightness == engine::Brightness::light;
    if (material3)
        return light ? 0xFFFFDAD6u : 0xFF93000Au;
    return light ? 0xFFFCD8DFu : 0xFFB1384Eu;
}

} // namespace quillary
