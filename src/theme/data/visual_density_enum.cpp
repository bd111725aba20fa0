/*
 * Maps each VisualDensityEnum choice to its chooser label, its help text and the VisualDensity it
 * resolves to on a target platform. The three fixed choices ignore the platform. The two adaptive
 * choices decide by isDesktop(): desktops get the smaller density, other platforms standard.
 */
#include "theme/data/visual_density_enum.h"

#include "theme/data/platform_info.h"

namespace quillary {

QString label(VisualDensityEnum value)
{
    switch (value) {
    case VisualDensityEnum::standard:
        return QStringLiteral("Standard");
    case VisualDensityEnum::comfortable:
        return QStringLiteral("Comfortable");
    case VisualDensityEnum::compact:
        return QStringLiteral("Compact");
    case VisualDensityEnum::platform:
        return QStringLiteral("Platform compact adaptive");
    case VisualDensityEnum::comfortablePlatform:
        return QStringLiteral("Platform comfortable adaptive");
    }
    // Reached only for a value outside the listed enumerators, giving an empty string.
    return {};
}

QString description(VisualDensityEnum value)
{
    switch (value) {
    case VisualDensityEnum::standard:
        return QStringLiteral(
            "Standard visual density: components use their full default size on all "
            "platforms.");
    case VisualDensityEnum::comfortable:
        return QStringLiteral(
            "Comfortable visual density: components are a bit smaller than standard, on all "
            "platforms.");
    case VisualDensityEnum::compact:
        return QStringLiteral(
            "Compact visual density: components are at their smallest size, on all platforms.");
    case VisualDensityEnum::platform:
        return QStringLiteral(
            "Platform adaptive visual density: mobile platforms get standard density, while "
            "Windows, macOS and Linux get compact density.");
    case VisualDensityEnum::comfortablePlatform:
        return QStringLiteral(
            "Platform adaptive comfortable visual density: mobile platforms get standard "
            "density, while Windows, macOS and Linux get comfortable density.");
    }
    return {};
}

// The argument is unused: the same label is returned whatever the value, naming the compact
// adaptive choice as default.
QString defaultLabel(VisualDensityEnum)
{
    return QStringLiteral("Default (Platform compact adaptive)");
}

VisualDensity platformDefaultDensity(TargetPlatform platform)
{
    // On a desktop both axes are -2, so components shrink by 8 pixels each way; elsewhere both
    // stay 0.
    return isDesktop(platform) ? VisualDensity::compact() : VisualDensity::standard();
}

VisualDensity setting(VisualDensityEnum value, TargetPlatform platform)
{
    switch (value) {
    case VisualDensityEnum::standard:
        return VisualDensity::standard();
    case VisualDensityEnum::comfortable:
        return VisualDensity::comfortable();
    case VisualDensityEnum::compact:
        return VisualDensity::compact();
    case VisualDensityEnum::platform:
        return platformDefaultDensity(platform);
    case VisualDensityEnum::comfortablePlatform:
        // Desktops get -1 on both axes, 4 pixels smaller; other platforms keep standard.
        return isDesktop(platform) ? VisualDensity::comfortable() : VisualDensity::standard();
    }
    // Out-of-range values fall back to standard density.
    return VisualDensity::standard();
}

} // namespace quillary
