#pragma once

// FlexColorScheme: the theming engine's scheme description for one theme mode: the colours (a
// predefined scheme by reference, or explicit colours), how surfaces are blended, how a seeded
// scheme is made, the app bar and tab bar styles, and the component options. toScheme() makes the
// colour scheme, toTheme() the complete ThemeData.

#include "theme/adapters/setting_enums.h"
#include "theme/data/code_theme.h"
#include "theme/data/flex_scheme_data.h"
#include "theme/data/flex_sub_themes_data.h"
#include "theme/data/visual_density.h"
#include "theme/engine/color_scheme.h"
#include "theme/engine/scheme_variant.h"
#include "theme/engine/tone_setup.h"
#include "theme/target_platform.h"

#include <optional>

namespace quillary {

struct ThemeData;

// Seeding a scheme from key colours: the main colours of the description become keys of tonal
// palettes; "keep" leaves a role at its given colour.
struct FlexKeyColors
{
    bool useKeyColors = false;
    bool useSecondary = false;
    bool useTertiary = false;
    bool useError = false;
    bool keepPrimary = false;
    bool keepSecondary = false;
    bool keepTertiary = false;
    bool keepError = false;
    bool keepPrimaryContainer = false;
    bool keepSecondaryContainer = false;
    bool keepTertiaryContainer = false;
    bool keepErrorContainer = false;
    double contrastLevel = 0.0;
    bool expressiveOnContainer = false;
    // A colourless (grey) key keeps the variant's minimum chroma, as older versions did; by
    // default such a key makes colourless palettes.
    bool useLegacyMonochromeSeedBehavior = false;
};

struct FlexColorScheme
{
    engine::Brightness brightness = engine::Brightness::light;

    // The colours: a predefined scheme by reference, else explicit colours (else the Material 3
    // baseline).
    std::optional<FlexScheme> scheme;
    std::optional<SchemeColors> colors;

    FlexSurfaceMode surfaceMode = FlexSurfaceMode::highSurfaceLowScaffold;
    int blendLevel = 0;
    std::optional<FlexAppBarStyle> appBarStyle;
    std::optional<double> appBarOpacity;
    std::optional<double> appBarElevation;
    std::optional<double> bottomAppBarElevation;
    std::optional<FlexTabBarStyle> tabBarStyle;
    bool lightIsWhite = false; // light mode: white scaffold
    bool darkIsTrueBlack = false; // dark mode: black scaffold
    bool swapLegacyOnMaterial3 = false;
    bool swapColors = false; // primary and secondary change places
    bool tooltipsMatchBackground = false;
    int usedColors = 6;
    bool useMaterial3ErrorColors = false;
    bool useMaterial3 = true;
    bool transparentStatusBar = true;
    std::optional<Argb> surfaceTint;
    std::optional<FlexFixedColorStyle> fixedColorStyle;
    FlexKeyColors keyColors;
    // Seeding follows either a dynamic variant or a tone setup; neither: the Material 3 tones.
    std::optional<engine::SchemeVariant> variant;
    std::optional<engine::ToneSetup> tones;

    VisualDensity visualDensity;
    std::optional<MaterialTapTargetSize> materialTapTargetSize;
    bool useAppFont = false; // AppConst font family, text theme and primary text theme
    std::optional<TargetPlatform> platform;
    bool cupertinoApplyThemeToAll = false; // the iOS-style override theme
    CodeTheme codeTheme;
    TopicTheme topicTheme;

    // Component options; none: no component themes are built.
    std::optional<FlexSubThemesData> subThemesData;

    // The colour set after the scheme choice, the number of used colours and the swaps.
    SchemeColors effectiveColors() const;
    engine::ColorScheme toScheme() const;
    ThemeData toTheme() const;
    // As toTheme(), with the colour scheme this description makes already at hand.
    ThemeData toTheme(const engine::ColorScheme &scheme) const;
};

} // namespace quillary
