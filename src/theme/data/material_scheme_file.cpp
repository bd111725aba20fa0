/*
 * Converts between the theme in effect and a scheme-builder JSON layout made of "seed",
 * "coreColors", "extendedColors", "schemes" and "palettes", and reads either this layout or the
 * program's own. Export builds the light and dark flex schemes from the controller and takes the
 * seed and key colours from the light one. It writes those two schemes as they are, then asks the
 * engine for medium and high contrast variants and for tonal palettes, using the same seed and key
 * colours. Import turns a file into sorted setting changes for the custom scheme, with the key
 * colours seeded from the file. Each colour that cannot be read becomes a problem rather than a
 * refusal.
 */
#include "theme/data/material_scheme_file.h"

#include "theme/data/app_color.h"
#include "theme/data/theme_builders.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/theme_controller.h"
#include "theme/theme_setting_catalogue.h"

#include <QJsonArray>
#include <algorithm>

namespace quillary {

namespace {

using engine::Argb;
using engine::ColorScheme;

// Role names of the layout, in its order, with the engine's colour of each.
struct RoleColumn
{
    // The JSON key under which the role is written in every exported scheme.
    const char *name;
    // Each getter reads one member of the scheme, so the JSON key and the member name can differ.
    Argb (*get)(const ColorScheme &);
};

// The lambda captures nothing, so it converts to the plain function pointer that `get` holds.
#define QUILLARY_ROLE(name, member)                                                                \
    {                                                                                              \
        name, [](const ColorScheme &s) {                                                           \
            return s.member;                                                                       \
        }                                                                                          \
    }
// Each entry becomes one key of every exported scheme; adding a row here adds that role to all
// six. "inverseOnSurface" reads the member onInverseSurface. Import reads only the eight main
// roles, so the other rows are export only.
const RoleColumn kRoles[] = {
    QUILLARY_ROLE("primary", primary),
    QUILLARY_ROLE("surfaceTint", surfaceTint),
    QUILLARY_ROLE("onPrimary", onPrimary),
    QUILLARY_ROLE("primaryContainer", primaryContainer),
    QUILLARY_ROLE("onPrimaryContainer", onPrimaryContainer),
    QUILLARY_ROLE("secondary", secondary),
    QUILLARY_ROLE("onSecondary", onSecondary),
    QUILLARY_ROLE("secondaryContainer", secondaryContainer),
    QUILLARY_ROLE("onSecondaryContainer", onSecondaryContainer),
    QUILLARY_ROLE("tertiary", tertiary),
    QUILLARY_ROLE("onTertiary", onTertiary),
    QUILLARY_ROLE("tertiaryContainer", tertiaryContainer),
    QUILLARY_ROLE("onTertiaryContainer", onTertiaryContainer),
    QUILLARY_ROLE("error", error),
    QUILLARY_ROLE("onError", onError),
    QUILLARY_ROLE("errorContainer", errorContainer),
    QUILLARY_ROLE("onErrorContainer", onErrorContainer),
    QUILLARY_ROLE("background", background),
    QUILLARY_ROLE("onBackground", onBackground),
    QUILLARY_ROLE("surface", surface),
    QUILLARY_ROLE("onSurface", onSurface),
    QUILLARY_ROLE("surfaceVariant", surfaceVariant),
    QUILLARY_ROLE("onSurfaceVariant", onSurfaceVariant),
    QUILLARY_ROLE("outline", outline),
    QUILLARY_ROLE("outlineVariant", outlineVariant),
    QUILLARY_ROLE("shadow", shadow),
    QUILLARY_ROLE("scrim", scrim),
    QUILLARY_ROLE("inverseSurface", inverseSurface),
    QUILLARY_ROLE("inverseOnSurface", onInverseSurface),
    QUILLARY_ROLE("inversePrimary", inversePrimary),
    QUILLARY_ROLE("primaryFixed", primaryFixed),
    QUILLARY_ROLE("onPrimaryFixed", onPrimaryFixed),
    QUILLARY_ROLE("primaryFixedDim", primaryFixedDim),
    QUILLARY_ROLE("onPrimaryFixedVariant", onPrimaryFixedVariant),
    QUILLARY_ROLE("secondaryFixed", secondaryFixed),
    QUILLARY_ROLE("onSecondaryFixed", onSecondaryFixed),
    QUILLARY_ROLE("secondaryFixedDim", secondaryFixedDim),
    QUILLARY_ROLE("onSecondaryFixedVariant", onSecondaryFixedVariant),
    QUILLARY_ROLE("tertiaryFixed", tertiaryFixed),
    QUILLARY_ROLE("onTertiaryFixed", onTertiaryFixed),
    QUILLARY_ROLE("tertiaryFixedDim", tertiaryFixedDim),
    QUILLARY_ROLE("onTertiaryFixedVariant", onTertiaryFixedVariant),
    QUILLARY_ROLE("surfaceDim", surfaceDim),
    QUILLARY_ROLE("surfaceBright", surfaceBright),
    QUILLARY_ROLE("surfaceContainerLowest", surfaceContainerLowest),
    QUILLARY_ROLE("surfaceContainerLow", surfaceContainerLow),
    QUILLARY_ROLE("surfaceContainer", surfaceContainer),
    QUILLARY_ROLE("surfaceContainerHigh", surfaceContainerHigh),
    QUILLARY_ROLE("surfaceContainerHighest", surfaceContainerHighest),
};
#undef QUILLARY_ROLE

// The tones written for each palette, keyed by their number as text, e.g. "40".
constexpr int kPaletteTones[]
    = {0, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 95, 98, 99, 100};

// Drops the alpha byte and zero-pads to six upper-case digits: 0xFF00ab0f gives "#00AB0F".
QString hex(Argb argb)
{
    return QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// Accepts only "#" followed by six hex digits after trimming. Any non-string value reads as an
// empty string and is rejected. The result is always opaque: " #1a2b3c " gives 0xFF1A2B3C.
std::optional<Argb> parseHex(const QJsonValue &value)
{
    const QString text = value.toString().trimmed();
    // The exact length also rejects short forms such as "#ABC" and any eight-digit form with
    // alpha.
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    // Any character that is not hex, as in "#12345G", clears ok.
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return 0xFF000000u | rgb;
}

// One key per kRoles row, in the table's order, each colour written without alpha.
QJsonObject schemeJson(const ColorScheme &scheme)
{
    QJsonObject json;
    for (const auto &role : kRoles)
        json.insert(QLatin1String(role.name), hex(role.get(scheme)));
    return json;
}

// Calls palette.tone for each listed tone.
QJsonObject paletteJson(const engine::TonalPalette &palette)
{
    QJsonObject json;
    for (const int tone : kPaletteTones)
        json.insert(QString::number(tone), hex(palette.tone(tone)));
    return json;
}

} // namespace

// Builds the whole export document from the controller's current settings.
QJsonObject materialSchemeFileJson(const ThemeController &controller)
{
    const FlexColorScheme light = flexColorSchemeLight(controller, ThemeColor());
    const FlexColorScheme dark = flexColorSchemeDark(controller, ThemeColor());
    // Only the light scheme's colours are used, so the dark scheme never changes the seed or the
    // core colours.
    const SchemeColors colors = light.effectiveColors();
    // The reference colour wins over the effective primary when the scheme has one.
    const Argb seed = colors.primaryRef.value_or(colors.primary);

    // These options drive both the contrast variants and the palettes. Key colours are added only
    // when the light scheme uses them, so with key colours off the seed alone shapes those
    // outputs.
    engine::DynamicSchemeOptions options;
    options.sourceColor = seed;
    QJsonObject core;
    core.insert(QStringLiteral("primary"), hex(seed));
    // Core keys are written exactly when the matching key colour is in use. Import turns the
    // presence of each key back into its use flag.
    if (light.keyColors.useKeyColors) {
        if (light.keyColors.useSecondary) {
            options.secondaryKey = colors.secondaryRef.value_or(colors.secondary);
            core.insert(QStringLiteral("secondary"), hex(*options.secondaryKey));
        }
        if (light.keyColors.useTertiary) {
            options.tertiaryKey = colors.tertiaryRef.value_or(colors.tertiary);
            core.insert(QStringLiteral("tertiary"), hex(*options.tertiaryKey));
        }
        // The error key also needs an effective error colour; without one, neither the option nor
        // the core key is set.
        if (light.keyColors.useError && colors.error) {
            options.errorKey = *colors.error;
            core.insert(QStringLiteral("error"), hex(*colors.error));
        }
    }

    QJsonObject schemes;
    // The plain light and dark entries come from the flex schemes the program shows. The contrast
    // variants below are computed by the engine from the options alone.
    schemes.insert(QStringLiteral("light"), schemeJson(light.toScheme()));
    schemes.insert(QStringLiteral("dark"), schemeJson(dark.toScheme()));
    // Each suffix is appended to the mode name, giving keys such as "light-medium-contrast" and
    // "dark-high-contrast".
    const struct
    {
        const char *suffix;
        double level;
    } contrasts[] = {{"-medium-contrast", 0.5}, {"-high-contrast", 1.0}};
    for (const auto &contrast : contrasts) {
        // The same options object is reused, so each pass overwrites the level.
        options.contrastLevel = contrast.level;
        const engine::SchemePair pair = engine::dynamicSchemes(options);
        schemes.insert(QStringLiteral("light") + QLatin1String(contrast.suffix),
                       schemeJson(pair.light));
        schemes.insert(QStringLiteral("dark") + QLatin1String(contrast.suffix),
                       schemeJson(pair.dark));
    }

    // Resets the level left at 1.0 by the last pass, so the palettes are built at standard
    // contrast.
    options.contrastLevel = 0.0;
    const engine::SchemePalettes palettes = engine::dynamicPalettes(options);
    QJsonObject paletteObject;
    paletteObject.insert(QStringLiteral("primary"), paletteJson(palettes.primary));
    paletteObject.insert(QStringLiteral("secondary"), paletteJson(palettes.secondary));
    paletteObject.insert(QStringLiteral("tertiary"), paletteJson(palettes.tertiary));
    paletteObject.insert(QStringLiteral("neutral"), paletteJson(palettes.neutral));
    paletteObject.insert(QStringLiteral("neutral-variant"), paletteJson(palettes.neutralVariant));

    QJsonObject json;
    json.insert(QStringLiteral("description"), QStringLiteral("Quillary theme"));
    json.insert(QStringLiteral("seed"), hex(seed));
    json.insert(QStringLiteral("coreColors"), core);
    // Always written as an empty array; nothing is exported into it.
    json.insert(QStringLiteral("extendedColors"), QJsonArray());
    json.insert(QStringLiteral("schemes"), schemes);
    json.insert(QStringLiteral("palettes"), paletteObject);
    return json;
}

// Builds the document and passes it, with the path and the error text, to writeJsonFileAtomically.
bool writeMaterialSchemeFile(const ThemeController &controller, const QString &path, QString *error)
{
    return writeJsonFileAtomically(path, materialSchemeFileJson(controller), error);
}

// Checks only that "light" and "dark" are objects inside "schemes". Every other key may be missing
// or malformed.
bool isMaterialSchemeFileJson(const QJsonObject &json)
{
    const QJsonObject schemes = json.value(QStringLiteral("schemes")).toObject();
    return schemes.value(QStringLiteral("light")).isObject()
        && schemes.value(QStringLiteral("dark")).isObject();
}

ThemeFileContents materialSchemeFileContents(const QJsonObject &json)
{
    ThemeFileContents contents;
    // A refused file carries no changes and no problems.
    if (!isMaterialSchemeFileJson(json)) {
        contents.refusal = ThemeFileRefusal::NotThemeFile;
        return contents;
    }
    const QJsonObject schemes = json.value(QStringLiteral("schemes")).toObject();
    const QJsonObject core = json.value(QStringLiteral("coreColors")).toObject();
    std::vector<ThemeSettingChange> changes;
    // Each call appends one change; the key is looked up in the settings catalogue.
    auto set = [&](const char *key, SettingValue value) {
        changes.push_back({ThemeSettingCatalogue::find(QLatin1String(key)), std::move(value)});
    };
    // A colour of the file, or a problem naming where it was expected.
    auto colour = [&](const QJsonObject &object, const QString &where,
                      const char *name) -> std::optional<Argb> {
        const QJsonValue value = object.value(QLatin1String(name));
        const auto argb = parseHex(value);
        // A missing key is recorded as UnknownKey and any other unreadable value as WrongType,
        // under a dotted path such as "schemes.dark.error". The colour is skipped and import
        // continues.
        if (!argb) {
            const QString key = where + QLatin1Char('.') + QLatin1String(name);
            contents.problems.push_back(
                {value.isUndefined() ? ThemeFileProblem::UnknownKey : ThemeFileProblem::WrongType,
                 key, QStringLiteral("%1: expected a colour as #RRGGBB").arg(key)});
        }
        return argb;
    };

    // The main colours of both schemes become the custom scheme's colours.
    const struct
    {
        const char *role;
        const char *lightKey;
        const char *darkKey;
    } mains[] = {
        {"primary", "customPrimaryLight", "customPrimaryDark"},
        {"primaryContainer", "customPrimaryContainerLight", "customPrimaryContainerDark"},
        {"secondary", "customSecondaryLight", "customSecondaryDark"},
        {"secondaryContainer", "customSecondaryContainerLight", "customSecondaryContainerDark"},
        {"tertiary", "customTertiaryLight", "customTertiaryDark"},
        {"tertiaryContainer", "customTertiaryContainerLight", "customTertiaryContainerDark"},
        {"error", "customErrorLight", "customErrorDark"},
        {"errorContainer", "customErrorContainerLight", "customErrorContainerDark"},
    };
    // Both are known to be objects, because isMaterialSchemeFileJson passed above.
    const QJsonObject light = schemes.value(QStringLiteral("light")).toObject();
    const QJsonObject dark = schemes.value(QStringLiteral("dark")).toObject();
    // Each role is read on its own for light and for dark, giving up to sixteen colour changes.
    for (const auto &main : mains) {
        if (const auto c = colour(light, QStringLiteral("schemes.light"), main.role))
            set(main.lightKey, ArgbColor(*c));
        if (const auto c = colour(dark, QStringLiteral("schemes.dark"), main.role))
            set(main.darkKey, ArgbColor(*c));
    }

    // Key colours: the seed (or the core primary) and the core colours the file gives.
    std::optional<Argb> seed = parseHex(json.value(QStringLiteral("seed")));
    // Order of preference: core primary, then "seed", then the light primary. A file with seed
    // #112233 and core primary #445566 is seeded from #445566.
    if (const auto corePrimary = parseHex(core.value(QStringLiteral("primary"))))
        seed = corePrimary;
    if (!seed) // the light primary, already listed above when it cannot be read
        seed = parseHex(light.value(QStringLiteral("primary")));
    // With no readable key colour, the whole file is refused and every change gathered so far is
    // dropped.
    if (!seed) {
        contents.refusal = ThemeFileRefusal::NotThemeFile;
        return contents;
    }
    set("customUsesDarkColorsForSeed", false);
    set("customPrimaryLightRef", ArgbColor(*seed));
    set("customPrimaryDarkRef", ArgbColor(*seed));
    // Error has no reference settings, so only its use flag is set.
    const struct
    {
        const char *core;
        const char *useKey;
        const char *lightRef;
        const char *darkRef;
    } keys[] = {
        {"secondary", "useSecondary", "customSecondaryLightRef", "customSecondaryDarkRef"},
        {"tertiary", "useTertiary", "customTertiaryLightRef", "customTertiaryDarkRef"},
        {"error", "useError", nullptr, nullptr},
    };
    // A use flag is on only when its core colour is present and readable. A malformed core colour
    // turns the flag off silently, without a problem.
    for (const auto &key : keys) {
        const auto given = parseHex(core.value(QLatin1String(key.core)));
        set(key.useKey, given.has_value());
        if (given && key.lightRef) {
            set(key.lightRef, ArgbColor(*given));
            set(key.darkRef, ArgbColor(*given));
        }
    }

    // The custom scheme, seeded the standard way, whatever the other settings said.
    set("usedScheme", FlexScheme::custom);
    set("schemeIndex", std::int64_t(AppColor::customSchemeIndex()));
    set("useFlexColorScheme", true);
    set("useMaterial3", true);
    set("useKeyColors", true);
    set("usedFlexToneSetup", std::int64_t(int(engine::SchemeVariant::tonalSpot)));
    set("dynamicContrastLevel", 0.0);
    set("expressiveOnContainer", false);
    set("useLegacyMonochromeSeedBehavior", false);
    set("usedColors", std::int64_t(6));
    set("useToDarkMethod", false);
    set("swapLegacyColorsInM3", false);
    set("swapPrimaryAndSecondaryLightColors", false);
    set("swapPrimaryAndSecondaryDarkColors", false);
    set("fixedColorStyle", SettingValue {});
    // All sixteen keep settings, eight for light and eight with Dark in the name, are set to
    // false.
    for (const char *keep :
         {"keepPrimary", "keepSecondary", "keepTertiary", "keepError", "keepPrimaryContainer",
          "keepSecondaryContainer", "keepTertiaryContainer", "keepErrorContainer",
          "keepDarkPrimary", "keepDarkSecondary", "keepDarkTertiary", "keepDarkError",
          "keepDarkPrimaryContainer", "keepDarkSecondaryContainer", "keepDarkTertiaryContainer",
          "keepDarkErrorContainer"})
        set(keep, false);

    // Orders the changes by setting with operator<, so the result does not depend on the order of
    // the set calls above.
    std::sort(changes.begin(), changes.end(),
              [](const ThemeSettingChange &a, const ThemeSettingChange &b) {
                  return a.setting < b.setting;
              });
    contents.changes = std::move(changes);
    return contents;
}

// Reading and parsing stop at the first refusal; an empty refusal means that step succeeded.
ThemeFileContents readAnyThemeFile(const QString &path)
{
    ThemeFileContents contents;
    QByteArray bytes;
    QJsonObject json;
    contents.refusal = readThemeFileBytes(path, bytes);
    if (!contents.refusal)
        contents.refusal = parseThemeFileObject(bytes, json);
    if (contents.refusal)
        return contents;
    // The program's own layout is tried first, so a file that matches both layouts is read as its
    // own.
    if (isThemeFileJson(json))
        return themeFileContents(json);
    if (isMaterialSchemeFileJson(json))
        return materialSchemeFileContents(json);
    // The file read and parsed as an object but matches neither layout.
    contents.refusal = ThemeFileRefusal::NotThemeFile;
    return contents;
}

} // namespace quillary
