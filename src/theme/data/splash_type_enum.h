#pragma once

// Labels, help texts and the engine splash kind of the application's SplashTypeEnum choices.

#include "theme/adapters/setting_enums.h"
#include "theme/data/theme_enums.h"

#include <QString>
#include <optional>

namespace quillary {

QString label(SplashTypeEnum value);
QString description(SplashTypeEnum value);
// What a chooser shows when no splash type is set.
QString defaultLabel(SplashTypeEnum);

// The engine's splash kind for a choice; nothing means the engine's default. `isWeb` is the
// controller's fakeIsWeb (a shader-based sparkle cannot run in a browser).
std::optional<SplashKind> setting(SplashTypeEnum value, bool isWeb, bool useMaterial3);

// The toolkit's default ink effect: the sparkle on native Android and the ripple elsewhere with
// Material 3, the classic splash with Material 2.
SplashKind defaultSplashKind(TargetPlatform platform, bool isWeb, bool useMaterial3);

} // namespace quillary
