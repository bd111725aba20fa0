/*
 * Maps each AdaptiveResponse choice to user-facing text and to the engine's FlexAdaptive form.
 * setsOf turns a choice into two six-entry platform masks, one for native builds and one for web
 * builds, built from the shared constant masks below. setting passes both masks, with the optional
 * web override, into FlexAdaptive. label and description return fixed strings per choice, and
 * defaultLabel gives the text for an unset choice. A value the switches do not name falls through
 * to empty text or to empty masks.
 */
#include "theme/data/adaptive_response.h"

namespace quillary {

namespace {

using P = TargetPlatform;

// Native and web platform sets of each response, by platform position
// (android, fuchsia, iOS, linux, macOS, windows).
struct Sets
{
    // Entry i is true when the response applies on the platform at position i of the order above;
    // for example, index 2 is iOS.
    std::array<bool, 6> native;
    // Same layout, for web builds running in a browser on each platform.
    std::array<bool, 6> web;
};

// Value-initialised: all six entries are false, so the response applies nowhere.
constexpr std::array<bool, 6> kNone {};
constexpr std::array<bool, 6> kAll {true, true, true, true, true, true};
constexpr std::array<bool, 6> kApple {false, false, true, false, true, false};
// Positions 3 to 5: linux, macOS and windows.
constexpr std::array<bool, 6> kDesktop {false, false, false, true, true, true};
// kApple's iOS entry plus the desktop entries; android and fuchsia stay false.
constexpr std::array<bool, 6> kIosAndDesktop {false, false, true, true, true, true};

Sets setsOf(AdaptiveResponse value)
{
    // apple and appleWeb differ only in the web mask, where apple uses kNone, so even a browser on
    // iOS or macOS gets no response. excludeAndroidFuchsia and excludeWebAndroidFuchsia share
    // their native mask and differ in the same way (kAll versus kNone).
    switch (value) {
    case AdaptiveResponse::off:
        return {kNone, kNone};
    case AdaptiveResponse::all:
        return {kAll, kAll};
    case AdaptiveResponse::apple:
        return {kApple, kNone};
    case AdaptiveResponse::appleWeb:
        return {kApple, kApple};
    case AdaptiveResponse::desktop:
        return {kDesktop, kDesktop};
    case AdaptiveResponse::iOSAndDesktop:
        return {kIosAndDesktop, kIosAndDesktop};
    case AdaptiveResponse::excludeAndroidFuchsia:
        return {kIosAndDesktop, kAll};
    case AdaptiveResponse::excludeWebAndroidFuchsia:
        return {kIosAndDesktop, kNone};
    }
    // Reached for any value the switch does not name; such a value gets no adaptive response.
    return {kNone, kNone};
}

} // namespace

QString label(AdaptiveResponse value)
{
    switch (value) {
    case AdaptiveResponse::off:
        return QStringLiteral("Off");
    case AdaptiveResponse::all:
        return QStringLiteral("All platforms");
    case AdaptiveResponse::apple:
        return QStringLiteral("Apple devices, no web usage");
    case AdaptiveResponse::appleWeb:
        return QStringLiteral("Apple devices and their web usage");
    case AdaptiveResponse::desktop:
        return QStringLiteral("Desktops and their web usage");
    case AdaptiveResponse::iOSAndDesktop:
        return QStringLiteral("Desktops, iOS and their web usage");
    case AdaptiveResponse::excludeAndroidFuchsia:
        return QStringLiteral("Exclude Android and Fuchsia device builds");
    case AdaptiveResponse::excludeWebAndroidFuchsia:
        return QStringLiteral("Exclude Android and Fuchsia, exclude all Web usage");
    }
    // Any value the switch does not name yields an empty string.
    return {};
}

QString description(AdaptiveResponse value)
{
    switch (value) {
    case AdaptiveResponse::off:
        return QStringLiteral("A platform adaptive response is not used.\n");
    case AdaptiveResponse::all:
        return QStringLiteral(
            "The platform adaptive response is used on ALL native platform builds and on web "
            "builds on ALL platforms.\n\n"
            "Use this choice to disable a theming feature that does not fit your design, "
            "typically a Material-3 design feature.\n");
    case AdaptiveResponse::apple:
        return QStringLiteral(
            "The platform adaptive response is used on iOS and macOS device builds, but not on "
            "any platform with the web build, not even in browsers on iOS and macOS.\n\n"
            "Use this choice when you only want the platform adaptive response on Apple device "
            "builds, but want to keep the none adaptive response on all other platforms.\n");
    case AdaptiveResponse::appleWeb:
        return QStringLiteral(
            "The platform adaptive response is used on iOS and macOS devices, also on web builds "
            "when used from iOS and macOS.\n\n"
            "Use this choice for a web application that should look like the native build when "
            "it is used on Apple devices.\n");
    case AdaptiveResponse::desktop:
        return QStringLiteral(
            "The platform adaptive response is used on all desktop operating system builds, also "
            "when using a web build of the app from a browser on all desktop operating "
            "systems.\n");
    case AdaptiveResponse::iOSAndDesktop:
        return QStringLiteral(
            "The platform adaptive response is used on all desktop operating system and iOS "
            "builds, including when using a web build of the app on them.\n\n"
            "Android and Fuchsia device builds, and web usage on them, keep the none adaptive "
            "response.\n");
    case AdaptiveResponse::excludeAndroidFuchsia:
        return QStringLiteral(
            "The platform adaptive response is used on all platforms and all Web builds, only "
            "Android and Fuchsia device builds are excluded. They keep the none adaptive "
            "response.\n\n"
            "Use this choice to keep the Material-3 look on Android and Fuchsia device builds "
            "while the adaptive response is used everywhere else.\n");
    case AdaptiveResponse::excludeWebAndroidFuchsia:
        return QStringLiteral(
            "The platform adaptive response is used on all platforms, except on native Android "
            "and Fuchsia device builds. Web usage on all platforms also keep the none adaptive "
            "response.\n\n"
            "Use this choice for an all-in Material-3 design on Google platforms and on the web, "
            "with the adaptive response on the other native platforms.\n");
    }
    return {};
}

QString defaultLabel(AdaptiveResponse)
{
    // The parameter is unused, so every value gets the same text.
    return QStringLiteral("Default (Off)");
}

FlexAdaptive setting(AdaptiveResponse value, std::optional<bool> fakeIsWeb)
{
    // No mask is chosen here; both masks go into FlexAdaptive together with the override.
    const Sets sets = setsOf(value);
    return FlexAdaptive {sets.native, sets.web, fakeIsWeb};
}

} // namespace quillary
