#pragma once

#include "theme/target_platform.h"

#include <optional>

class ThemeController;

namespace quillary {

// The platform this build runs on.
TargetPlatform actualPlatform();

// Linux, macOS and Windows.
constexpr bool isDesktop(TargetPlatform p)
{
    return p == TargetPlatform::linux || p == TargetPlatform::macOS || p == TargetPlatform::windows;
}

// The controller's platform preview, or the actual platform when none is set.
TargetPlatform effectivePlatform(const ThemeController &controller);
// Whether the themes are built as for a web browser: the controller's override, else false
// (this application never runs in a browser).
bool effectiveIsWeb(const ThemeController &controller);

} // namespace quillary
