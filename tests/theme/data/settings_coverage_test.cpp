// Every persisted setting either reaches the themes the engine path builds (a value other than
// its default changes the light theme, the dark theme or both, as its key says), or is on the
// short list of settings no theme builder reads, with the reason.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/theme_builders.h"
#include "theme/theme_setting_catalogue.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace quillary;

namespace {

// Which built themes a setting must change; light or dark means the other must stay equal, both
// means both must change.
enum class Modes { light, dark, both };

// How a setting is tried: the value to set (text), the settings it needs to take effect, and
// the modes it changes. Settings without an entry use a value chosen from their type, no
// context, and the modes their key names.
struct Route
{
    // Null means otherValue picks a value from the setting's type.
    const char *value = nullptr;
    // Applied in the "before" build too, so only the setting under test differs between the two
    // builds.
    std::vector<std::pair<const char *, const char *>> context {};
    // Empty means modesOf derives the modes from the key.
    std::optional<Modes> modes {};
};

// The table is built once by the lambda on the first call and kept for the process.
const std::map<QString, Route> &routes()
{
    // Seeding from the first example: its colours are not already those of a seeded scheme (the
    // Material 3 baseline's are, so keeping or using them as keys would change nothing).
    static const std::vector<std::pair<const char *, const char *>> seeded {
        {"useKeyColors", "true"}, {"schemeIndex", "0"}};
    // That example has no error colours of its own; the baseline's are not the seeded ones.
    static const std::vector<std::pair<const char *, const char *>> seededError {
        {"useKeyColors", "true"}};
    // A fixed tone setup (material), so that the tone modifiers apply.
    static const std::vector<std::pair<const char *, const char *>> toneSetup {
        {"useKeyColors", "true"}, {"usedFlexToneSetup", "9"}};
    // Index 70 is the custom scheme, the one whose custom colours the builders use.
    static const std::vector<std::pair<const char *, const char *>> custom {{"schemeIndex", "70"}};
    static const std::vector<std::pair<const char *, const char *>> customSeeded {
        {"schemeIndex", "70"},
        {"useKeyColors", "true"},
        {"useSecondary", "true"},
        {"useTertiary", "true"}};
    static const std::map<QString, Route> table = [] {
        std::map<QString, Route> t;
        // Plain assignment, so a key added twice keeps its last route.
        const auto add = [&t](const char *key, Route route) {
            t[QString::fromLatin1(key)] = route;
        };
        // Fixed values replace the type-derived one where a specific choice is wanted; usedColors
        // is tried at 1.
        add("usedColors", {"1"});
        // This swap is tried with scheme 0 chosen.
        add("swapLegacyColorsInM3", {nullptr, {{"schemeIndex", "0"}}});
        // The to-dark method acts only on the dark theme; its swap and level are tried with the
        // method switched on.
        add("useToDarkMethod", {nullptr, {}, Modes::dark});
        add("toDarkSwapPrimaryAndContainer", {nullptr, {{"useToDarkMethod", "true"}}, Modes::dark});
        add("toDarkMethodLevel", {nullptr, {{"useToDarkMethod", "true"}}, Modes::dark});
        // Each on-colour blend switch is tried with a nonzero on-blend level in its own mode.
        add("blendLightOnColors", {nullptr, {{"blendOnLevelLight", "20"}}});
        add("blendDarkOnColors", {nullptr, {{"blendOnLevelDark", "20"}}});
        for (const char *key : {"useSecondary", "useTertiary"})
            add(key, {nullptr, seeded});
        add("useError", {nullptr, seededError});
        for (const char *key :
             {"keepPrimary", "keepSecondary", "keepTertiary", "keepPrimaryContainer",
              "keepSecondaryContainer", "keepTertiaryContainer"})
            add(key, {nullptr, seeded, Modes::light});
        for (const char *key : {"keepError", "keepErrorContainer"})
            add(key, {nullptr, seededError, Modes::light});
        for (const char *key : {"keepDarkPrimary", "keepDarkSecondary", "keepDarkTertiary",
                                "keepDarkPrimaryContainer", "keepDarkSecondaryContainer",
                                "keepDarkTertiaryContainer"})
            add(key, {nullptr, seeded});
        for (const char *key : {"keepDarkError", "keepDarkErrorContainer"})
            add(key, {nullptr, seededError});
        // Tone setup 7 and contrast 0.5 are tried with key colours seeding the first example.
        add("usedFlexToneSetup", {"7", seeded});
        add("dynamicContrastLevel", {"0.5", seeded});
        // This setting carries no mode in its key, but only the light theme must change.
        add("expressiveOnContainer", {nullptr, seeded, Modes::light});
        // Legacy monochrome seeding is tried on scheme 55 with key colours on.
        add("useLegacyMonochromeSeedBehavior",
            {nullptr, {{"useKeyColors", "true"}, {"schemeIndex", "55"}}});
        // These act only with a fixed tone setup, so they use the toneSetup context.
        for (const char *key :
             {"higherContrastFixed", "useMonoSurfacesLight", "useMonoSurfacesDark",
              "onMainsUseBWLight", "onMainsUseBWDark", "onSurfacesUseBWLight",
              "onSurfacesUseBWDark", "surfacesUseBWLight", "surfacesUseBWDark"})
            add(key, {nullptr, toneSetup});
        add("useMaterial3Typography", {"false"});
        add("appBarCenterTitle", {"true"});
        add("bottomNavigationBarMuteUnselectedItem", {"false"});
        add("chipBlendColors", {"false", {{"chipSchemeColor", "tertiary"}}});
        add("tapTargetSize", {"padded"});
        add("tabBarIndicatorSize", {"tab"});
        add("sliderValueIndicatorType", {"rectangular"});
        // Each adaptive switch and its radius or splash type are paired: each is tried only with
        // the other already set.
        add("adaptiveRadius", {nullptr, {{"defaultRadiusAdaptive", "7"}}});
        add("defaultRadiusAdaptive", {nullptr, {{"adaptiveRadius", "all"}}});
        add("adaptiveSplash", {nullptr, {{"splashTypeAdaptive", "inkSplash"}}});
        add("splashTypeAdaptive", {nullptr, {{"adaptiveSplash", "all"}}});
        add("adaptiveResponseDialogRadius", {nullptr, {{"dialogBorderRadiusAdaptive", "7"}}});
        add("dialogBorderRadiusAdaptive", {nullptr, {{"adaptiveResponseDialogRadius", "all"}}});
        add("adaptiveResponseInputDecoratorRadius",
            {nullptr, {{"inputDecoratorBorderRadiusAdaptive", "7"}}});
        add("inputDecoratorBorderRadiusAdaptive",
            {nullptr, {{"adaptiveResponseInputDecoratorRadius", "all"}}});
        // The shape switches are tried with a global default radius of 10.
        add("searchUseGlobalShape", {nullptr, {{"defaultRadius", "10"}}});
        add("floatingActionButtonUseShape", {nullptr, {{"defaultRadius", "10"}}});
        add("floatingActionButtonBorderRadius",
            {nullptr, {{"floatingActionButtonUseShape", "true"}}});
        // Opacities get 0.5; otherwise a double would get its default plus 7.
        for (const char *key :
             {"inputSelectionLightOpacity", "inputSelectionDarkOpacity", "appBarOpacityLight",
              "appBarOpacityDark", "tabBarUnselectedItemOpacityLight",
              "tabBarUnselectedItemOpacityDark", "drawerIndicatorOpacity",
              "bottomNavigationBarOpacity", "menuOpacity", "navigationBarOpacity",
              "navigationBarIndicatorOpacity", "navigationRailOpacity",
              "navigationRailIndicatorOpacity", "popupMenuOpacity", "tooltipOpacity"})
            add(key, {"0.5"});
        // The prefix and suffix icon keys without "Light" are the light ones.
        add("inputDecoratorPrefixIconSchemeColor", {nullptr, {}, Modes::light});
        add("inputDecoratorSuffixIconSchemeColor", {nullptr, {}, Modes::light});
        // Custom colours count only when the custom scheme is chosen; references seed it.
        for (const char *key :
             {"customPrimaryLight", "customPrimaryDark", "customPrimaryContainerLight",
              "customPrimaryContainerDark", "customSecondaryLight", "customSecondaryDark",
              "customSecondaryContainerLight", "customSecondaryContainerDark",
              "customTertiaryLight", "customTertiaryDark", "customTertiaryContainerLight",
              "customTertiaryContainerDark", "customErrorLight", "customErrorDark",
              "customErrorContainerLight", "customErrorContainerDark"})
            add(key, {nullptr, custom});
        // Reference colours need the custom scheme with key colours and secondary and tertiary
        // seeding on.
        for (const char *key :
             {"customPrimaryLightRef", "customPrimaryDarkRef", "customSecondaryLightRef",
              "customSecondaryDarkRef", "customTertiaryLightRef", "customTertiaryDarkRef"})
            add(key, {nullptr, customSeeded});
        return t;
    }();
    return table;
}

// Settings that no theme builder reads, and why.
const std::map<QString, const char *> &notRead()
{
    // Each reason is printed in the trace of the test that checks these keys change no theme; the
    // coverage test skips them.
    static const std::map<QString, const char *> table {
        {QStringLiteral("themeMode"), "the application root picks the light or the dark theme"},
        {QStringLiteral("useFlexColorScheme"),
         "the application root picks the engine path or the plain path"},
        {QStringLiteral("customUsesDarkColorsForSeed"),
         "its setter resets the dark reference colours; the builders read those"},
        {QStringLiteral("usedScheme"), "stored and loaded only; the scheme index chooses"},
        {QStringLiteral("listTileControlAffinity"), "stored and loaded only"},
        {QStringLiteral("systemNavBarStyle"), "stored and loaded only (no system bar here)"},
        {QStringLiteral("systemNavBarOpacity"), "stored and loaded only (no system bar here)"},
        {QStringLiteral("useSystemNavBarDivider"), "stored and loaded only (no system bar here)"},
        {QStringLiteral("searchIsFullScreen"), "stored and loaded only"},
    };
    return table;
}

// A value of the setting's type other than its default, as text.
QString otherValue(const ThemeSettingDescriptor &setting)
{
    // Booleans flip. Ints and doubles add 7 to the default, e.g. 20 becomes 27, or use 7 when the
    // variant holds its first alternative, which this code reads as no default.
    const SettingType &type = *setting.type;
    const SettingValue &def = setting.defaultValue;
    if (type.name == "bool")
        return std::get<bool>(def) ? QStringLiteral("false") : QStringLiteral("true");
    if (type.name == "int")
        return QString::number(def.index() == 0 ? 7 : std::get<std::int64_t>(def) + 7);
    if (type.name == "double")
        return QString::number(def.index() == 0 ? 7.0 : std::get<double>(def) + 7.0);
    // Colours use one fixed literal and scheme colours use error, whatever the default.
    if (type.name == "Color")
        return QStringLiteral("0xFF123456");
    if (type.name == "SchemeColor")
        return QStringLiteral("error");
    // Enumerations: the next choice after the default, or the last one for a null default.
    const std::string current = describeSettingValue(def);
    for (std::size_t i = 0; i < type.choices.size(); ++i) {
        const std::string qualified = std::string(type.name) + "." + std::string(type.choices[i]);
        if (qualified == current) {
            const auto next = type.choices[(i + 1) % type.choices.size()];
            return QString::fromLatin1(next.data(), qsizetype(next.size()));
        }
    }
    const auto last = type.choices.back();
    return QString::fromLatin1(last.data(), qsizetype(last.size()));
}

// Light is tested first, so a key holding both words counts as light; keepDarkError gives dark and
// usedColors gives both.
Modes modesOf(const QString &key)
{
    if (key.contains(QLatin1String("Light")))
        return Modes::light;
    if (key.contains(QLatin1String("Dark")))
        return Modes::dark;
    return Modes::both;
}

struct Built
{
    ThemeData light;
    ThemeData dark;
};

// A fresh fixture on each call, so builds share no state. The context is set first, then the key
// under test if one is given, and both engine-path themes are returned.
Built build(const std::vector<std::pair<const char *, const char *>> &settings,
            const QString &key = {}, const QString &value = {})
{
    SettingsFixture s;
    for (const auto &[k, v] : settings)
        s.set(QString::fromLatin1(k), QString::fromLatin1(v));
    if (!key.isEmpty())
        s.set(key, value);
    return {flexThemeLight(s.controller()), flexThemeDark(s.controller())};
}

// For each setting outside notRead, builds the themes with and without its other value over the
// same context. A change must appear in exactly the expected modes, so an unexpected change fails
// just as a missing one does.
TEST(ThemeBuildSettingsCoverage, EveryRoutedSettingChangesTheThemesOfItsModes)
{
    int tried = 0;
    for (const ThemeSettingDescriptor &setting : ThemeSettingCatalogue::all()) {
        const QString key = QString::fromLatin1(setting.key);
        if (notRead().count(key))
            continue;
        const auto found = routes().find(key);
        const Route route = found != routes().end() ? found->second : Route {};
        const QString value = route.value ? QString::fromLatin1(route.value) : otherValue(setting);
        const Modes modes = route.modes.value_or(modesOf(key));
        SCOPED_TRACE(key.toStdString() + " = " + value.toStdString());

        const Built before = build(route.context);
        const Built after = build(route.context, key, value);
        // Both flags hold for Modes::both; a single mode sets only its own flag.
        const bool light = modes != Modes::dark;
        const bool dark = modes != Modes::light;
        EXPECT_EQ(before.light != after.light, light)
            << "light theme " << (light ? "unchanged" : "changed at ")
            << firstDifference(before.light, after.light).toStdString();
        EXPECT_EQ(before.dark != after.dark, dark)
            << "dark theme " << (dark ? "unchanged" : "changed at ")
            << firstDifference(before.dark, after.dark).toStdString();
        ++tried;
    }
    // Tried plus skipped must equal the catalogue size, so every setting is visited exactly once;
    // this relies on every notRead key being in the catalogue, which the next test asserts.
    EXPECT_EQ(tried + int(notRead().size()), int(ThemeSettingCatalogue::all().size()));
}

// Each unread setting, at its other value, must leave both engine-path themes equal to the
// defaults. It must also leave the plain path's light theme unchanged, that path being reached by
// turning useFlexColorScheme off.
TEST(ThemeBuildSettingsCoverage, SettingsNoBuilderReadsChangeNoTheme)
{
    const Built before = build({});
    for (const auto &[key, reason] : notRead()) {
        const auto *setting = ThemeSettingCatalogue::find(key);
        ASSERT_NE(setting, nullptr) << key.toStdString();
        SCOPED_TRACE(key.toStdString() + ": " + reason);
        const Built after = build({}, key, otherValue(*setting));
        EXPECT_EQ(before.light, after.light)
            << firstDifference(before.light, after.light).toStdString();
        EXPECT_EQ(before.dark, after.dark);
        SettingsFixture plain;
        plain.set(QStringLiteral("useFlexColorScheme"), QStringLiteral("false"));
        const ThemeData plainBefore = themeDataLight(plain.controller());
        // For useFlexColorScheme itself the fixture already holds the changed value, so it is not
        // set a second time.
        if (key != QLatin1String("useFlexColorScheme"))
            plain.set(key, otherValue(*setting));
        EXPECT_EQ(plainBefore, themeDataLight(plain.controller()));
    }
}

// A misspelt route key would never match, so that setting would fall back to derived values
// without notice; context keys are checked the same way.
TEST(ThemeBuildSettingsCoverage, TheRouteTableNamesOnlyKnownSettings)
{
    for (const auto &[key, route] : routes()) {
        EXPECT_NE(ThemeSettingCatalogue::find(key), nullptr) << key.toStdString();
        for (const auto &[contextKey, value] : route.context)
            EXPECT_NE(ThemeSettingCatalogue::find(QLatin1String(contextKey)), nullptr);
    }
}

} // namespace
