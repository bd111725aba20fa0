/*
 * Builds the scheme lists and resolves a scheme index against the controller's settings.
 * customSchemes builds, once, the three hand-written examples followed by every engine predefined
 * scheme. schemes appends the "Customizable" placeholder, so its last index stands for the user's
 * own colours. schemeAtIndex returns the controller's custom colours at that index and a copy of a
 * list entry everywhere else. It may then replace the dark colours with ones computed from the
 * light colours.
 */
#include "theme/data/app_color.h"

#include "theme/engine/predefined_schemes.h"
#include "theme/theme_controller.h"

namespace quillary {

using engine::Brightness;

namespace {

FlexSchemeData exampleMidnight()
{
    FlexSchemeData d;
    d.name = QStringLiteral("Example Midnight");
    d.description = QStringLiteral(
        "Midnight blue theme, created as an in code example by using custom color values for "
        "all colors in the scheme");
    d.light.primary = 0xFF00296B;
    d.light.primaryContainer = 0xFFA0C2ED;
    d.light.secondary = 0xFFD26900;
    d.light.secondaryContainer = 0xFFFFD270;
    d.light.tertiary = 0xFF5C5C95;
    d.light.tertiaryContainer = 0xFFC8DBF8;
    d.light.appBarColor = 0xFFC8DCF8;
    d.light.swapOnMaterial3 = true;
    d.dark.primary = 0xFFB1CFF5;
    d.dark.primaryContainer = 0xFF3873BA;
    // The three reference fields repeat the light primary, secondary and tertiary values.
    d.dark.primaryRef = 0xFF00296B;
    d.dark.secondary = 0xFFFFD270;
    d.dark.secondaryContainer = 0xFFD26900;
    d.dark.secondaryRef = 0xFFD26900;
    d.dark.tertiary = 0xFFC9CBFC;
    d.dark.tertiaryContainer = 0xFF535393;
    d.dark.tertiaryRef = 0xFF5C5C95;
    d.dark.appBarColor = 0xFF00102B;
    d.dark.swapOnMaterial3 = true;
    return d;
}

FlexSchemeData exampleGreens()
{
    FlexSchemeData d;
    d.name = QStringLiteral("Example Greens");
    d.description = QStringLiteral(
        "Vivid green theme, created as an in code example from one primary color in light mode "
        "and another primary for dark mode");
    d.light = schemeColorsFrom({.primary = 0xFF065808}, Brightness::light);
    d.dark = schemeColorsFrom({.primary = 0xFF629F80}, Brightness::dark);
    // These are set after both modes are built, so the dark references point at the colours
    // computed for light mode.
    d.dark.primaryRef = d.light.primary;
    d.dark.secondaryRef = d.light.secondary;
    d.dark.tertiaryRef = d.light.tertiary;
    return d;
}

FlexSchemeData exampleRedAndBlue()
{
    FlexSchemeData d;
    d.name = QStringLiteral("Example Red & Blue");
    d.description = QStringLiteral(
        "Classic red and blue, created as an in code example from only light theme mode primary "
        "and secondary colors");
    d.light = schemeColorsFrom(
        {.primary = 0xFF1145A4, .secondary = 0xFFB61D1D, .swapOnMaterial3 = true},
        Brightness::light);
    // Dark mode is derived from light mode: withDefaultError fills in the error colours first,
    // then toDark runs at level 30 with the swap flag on.
    d.dark = engine::toDark(withDefaultError(d.light), 30, true);
    return d;
}

SchemeColors fromCustom(const CustomSchemeColors &c)
{
    SchemeColors s;
    s.primary = c.primary.value;
    s.primaryContainer = c.primaryContainer.value;
    s.secondary = c.secondary.value;
    s.secondaryContainer = c.secondaryContainer.value;
    s.tertiary = c.tertiary.value;
    s.tertiaryContainer = c.tertiaryContainer.value;
    s.appBarColor = c.appBarColor.value;
    s.error = c.error.value;
    s.errorContainer = c.errorContainer.value;
    // An absent reference stays absent; a present one is unwrapped to its raw ARGB value.
    const auto ref = [](const std::optional<ArgbColor> &r) {
        return r ? std::optional<Argb>(r->value) : std::nullopt;
    };
    s.primaryRef = ref(c.primaryReference);
    s.secondaryRef = ref(c.secondaryReference);
    s.tertiaryRef = ref(c.tertiaryReference);
    s.swapOnMaterial3 = c.swapOnMaterial3;
    return s;
}

SchemeColors toDarkOf(const FlexSchemeData &d, const ThemeController &c)
{
    // Ignores d.dark entirely: the dark colours come from the light colours, using the
    // controller's level and swap setting.
    return engine::toDark(withDefaultError(d.light), c.toDarkMethodLevel(),
                          c.toDarkSwapPrimaryAndContainer());
}

FlexSchemeData fromDescription(const engine::SchemeDescription &d)
{
    const auto text = [](std::string_view v) {
        return QString::fromUtf8(v.data(), qsizetype(v.size()));
    };
    return {text(d.name), text(d.description), d.light, d.dark};
}

} // namespace

const std::vector<FlexSchemeData> &AppColor::customSchemes()
{
    // Built once, on first call; later calls return the same vector.
    static const std::vector<FlexSchemeData> list = [] {
        std::vector<FlexSchemeData> all {exampleMidnight(), exampleGreens(), exampleRedAndBlue()};
        // The loop casts positions 0 to kPredefinedSchemeCount-1 to FlexScheme.
        for (int i = 0; i < engine::kPredefinedSchemeCount; ++i)
            all.push_back(fromDescription(engine::predefinedScheme(engine::FlexScheme(i))));
        return all;
    }();
    return list;
}

const std::vector<FlexSchemeData> &AppColor::schemes()
{
    static const std::vector<FlexSchemeData> list = [] {
        std::vector<FlexSchemeData> all = customSchemes();
        // The placeholder keeps the engine's default custom colours but is renamed. At this index
        // schemeAtIndex reads the controller's custom scheme instead of this entry.
        FlexSchemeData placeholder = fromDescription(engine::defaultCustomScheme());
        placeholder.name = QStringLiteral("Customizable");
        all.push_back(placeholder);
        return all;
    }();
    return list;
}

int AppColor::customSchemeIndex()
{
    return int(schemes().size()) - 1;
}

FlexSchemeData AppColor::scheme(const ThemeController &controller)
{
    return schemeAtIndex(controller.schemeIndex(), controller);
}

FlexSchemeData AppColor::schemeAtIndex(int index, const ThemeController &c)
{
    const int last = customSchemeIndex();
    // Only the last index reaches the user's colours.
    if (index == last) {
        const CustomScheme custom = c.customScheme();
        FlexSchemeData d {custom.name, custom.description, fromCustom(custom.light),
                          fromCustom(custom.dark)};
        // With key colours on, or with the to-dark method off, the user's own dark colours stay.
        if (!c.useKeyColors() && c.useToDarkMethod())
            d.dark = toDarkOf(d, c);
        return d;
    }
    // Beyond the last (and, defensively, below the first) index: the first example scheme.
    FlexSchemeData d = schemes()[std::size_t(index > last || index < 0 ? 0 : index)];
    // Unlike the custom branch, useKeyColors is not checked here.
    if (c.useToDarkMethod())
        d.dark = toDarkOf(d, c);
    return d;
}

} // namespace quillary
