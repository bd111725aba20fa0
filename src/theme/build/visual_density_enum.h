#pragma once

// Labels, help texts and the resolved density of the application's VisualDensityEnum choices.

#include "setting_enums.h"
#include "target_platform.h"
#include "visual_density.h"

#include <QString>

namespace quillary {

QString label(VisualDensityEnum value);
QString description(VisualDensityEnum value);
// What a chooser shows when no density is set.
QString defaultLabel(VisualDensityEnum);

// The density on `platform` (the preview platform, or the actual one).
VisualDensity setting(VisualDensityEnum value, TargetPlatform platform);

// The toolkit's own density for a platform: compact on desktops, standard on mobile platforms.
VisualDensity platformDefaultDensity(TargetPlatform platform);

} // namespace quillary
