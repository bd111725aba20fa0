/*
 * Picks a readable foreground for a background by comparing contrast ratios, and gives the default
 * error and error-container colours by brightness and design version.
 */
#include "theme/data/color_rules.h"

#include "theme/engine/contrast.h"

namespace quillary {

engine::Argb onColorFor(engine::Argb background)
{
    // White reads best on mid and dark tones; black where white would not reach 4.5:1.
    const double tone = engine::lstarFromArgb(background);
    const double onWhite = engine::contrastRatioOfTones(100.0, tone);
    const double onBlack = engine::contrastRatioOfTones(0.0, tone);
    // White wins if it reaches 4.5:1 on its own or if it beats black; when both fall short, the
    // higher ratio decides.
    return onWhite >= 4.5 || onWhite >= onBlack ? engine::kWhite : engine::kBlack;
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
