/*
 * Resolves the platform and web flag used to build themes. The platform is fixed at compile time
 * unless the controller sets a preview, and web is false unless the controller overrides it.
 */
#include "theme/data/platform_info.h"

#include "theme/theme_controller.h"

#include <QtGlobal>

namespace quillary {

// Any operating system other than the four named here reports linux.
TargetPlatform actualPlatform()
{
#if defined(Q_OS_WIN)
    return TargetPlatform::windows;
#elif defined(Q_OS_MACOS)
    return TargetPlatform::macOS;
#elif defined(Q_OS_IOS)
    return TargetPlatform::iOS;
#elif defined(Q_OS_ANDROID)
    return TargetPlatform::android;
#else
    return TargetPlatform::linux;
#endif
}

TargetPlatform effectivePlatform(const ThemeController &controller)
{
    return controller.platform().value_or(actualPlatform());
}

bool effectiveIsWeb(const ThemeController &controller)
{
    return controller.fakeIsWeb().value_or(false);
}

} // namespace quillary
