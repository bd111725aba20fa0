#pragma once

// Labels, help texts and the engine form of the application's AdaptiveResponse choices.

#include "theme/adapters/setting_enums.h"
#include "theme/data/flex_adaptive.h"

#include <QString>
#include <optional>

namespace quillary {

QString label(AdaptiveResponse value);
QString description(AdaptiveResponse value);
// What a chooser shows when no response is set.
QString defaultLabel(AdaptiveResponse);

// The engine's adaptive description of a response; `fakeIsWeb` overrides whether the
// application counts as running in a web browser.
FlexAdaptive setting(AdaptiveResponse value, std::optional<bool> fakeIsWeb);

} // namespace quillary
