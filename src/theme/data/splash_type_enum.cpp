/*
 * Maps each SplashTypeEnum choice to a label, a help text and the engine splash kind. The engine
 * kind can depend on whether themes are built as for the web and on Material 3. A separate
 * function gives the ink effect the toolkit uses when no kind is set, chosen by platform.
 */
#include "theme/data/splash_type_enum.h"

namespace quillary {

// All six choices return a name; a value outside the enum gives an empty string.
QString label(SplashTypeEnum value)
{
    switch (value) {
    case SplashTypeEnum::defaultSplash:
        return QStringLiteral("DefaultSplash");
    case SplashTypeEnum::inkSplash:
        return QStringLiteral("InkSplash");
    case SplashTypeEnum::inkRipple:
        return QStringLiteral("InkRipple");
    case SplashTypeEnum::inkSparkle:
        return QStringLiteral("InkSparkle");
    case SplashTypeEnum::noSplash:
        return QStringLiteral("NoSplash");
    case SplashTypeEnum::instantSplash:
        return QStringLiteral("InstantSplash");
    }
    return {};
}

QString description(SplashTypeEnum value)
{
    switch (value) {
    case SplashTypeEnum::defaultSplash:
        return QStringLiteral(
            "The default ink effect: in Material-2 the ink splash, in Material-3 the ink sparkle "
            "on Android and the ink ripple on all other platforms.");
    case SplashTypeEnum::inkSplash:
        return QStringLiteral(
            "The classic and default ink effect used in Material-2. A circular ink feature that "
            "starts at the touch point and radius expands from zero.");
    case SplashTypeEnum::inkRipple:
        return QStringLiteral(
            "A faster ink effect introduced with Material-3. The ripple starts at the touch point "
            "with a radius that grows from 60% of its final radius.");
    case SplashTypeEnum::inkSparkle:
        return QStringLiteral(
            "The Material-3 sparkle ink effect. It needs a shader and falls back to the ripple "
            "(Material-3) or the splash (Material-2) in a web build.");
    case SplashTypeEnum::noSplash:
        return QStringLiteral("No ink effect at all, only the pressed highlight is shown.");
    case SplashTypeEnum::instantSplash:
        return QStringLiteral(
            "An instant highlight that expands from the touch point in almost no time.");
    }
    return {};
}

QString defaultLabel(SplashTypeEnum)
{
    return QStringLiteral("Default (DefaultSplash)");
}

std::optional<SplashKind> setting(SplashTypeEnum value, bool isWeb, bool useMaterial3)
{
    // A browser cannot show the sparkle, so the ripple is used with Material 3 and the splash
    // otherwise.
    const SplashKind webFallback = useMaterial3 ? SplashKind::ripple : SplashKind::splash;
    switch (value) {
    case SplashTypeEnum::defaultSplash:
        // Off the web, nothing leaves the choice to the engine. On the web, an explicit fallback
        // is returned instead.
        return isWeb ? std::optional(webFallback) : std::nullopt;
    case SplashTypeEnum::inkSplash:
        return SplashKind::splash;
    case SplashTypeEnum::inkRipple:
        return SplashKind::ripple;
    case SplashTypeEnum::inkSparkle:
        // With isWeb true and useMaterial3 false this returns the splash; with isWeb false it
        // returns the sparkle whatever useMaterial3 is.
        return isWeb ? webFallback : SplashKind::sparkle;
    case SplashTypeEnum::noSplash:
        return SplashKind::none;
    case SplashTypeEnum::instantSplash:
        return SplashKind::instant;
    }
    return std::nullopt;
}

// Material 2 always gets the splash, whatever the platform. With Material 3, only native Android
// gets the sparkle; Android with isWeb true gets the ripple.
SplashKind defaultSplashKind(TargetPlatform platform, bool isWeb, bool useMaterial3)
{
    if (!useMaterial3)
        return SplashKind::splash;
    return platform == TargetPlatform::android && !isWeb ? SplashKind::sparkle : SplashKind::ripple;
}

} // namespace quillary
