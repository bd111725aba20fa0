#pragma once

// Labels, help texts and the resolved density of the application's VisualDensityEnum choices.

#include "theme/adapters/setting_enums.h"
#include "theme/data/visual_density.h"
#include "theme/target_platform.h"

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
