/*
 * Measures the contrast of fourteen on-colour and background role pairs in the light and dark
 * schemes the controller's settings produce. It also searches for setting changes that make every
 * pair pass. The search copies the controller's settings into a scratch controller whose service
 * neither loads nor saves, then tries each candidate set of changes there. Candidates are tried in
 * a fixed order: higher contrast levels, then black or white on-colours, then lower blend levels.
 * The first set that passes is returned.
 */
#include "theme/data/text_contrast.h"

#include "theme/data/theme_builders.h"
#include "theme/engine/contrast.h"
#include "theme/theme_controller.h"
#include "theme/theme_setting_catalogue.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace quillary {

namespace {

using Role = engine::SchemeColor;

// A settings service for a scratch controller: every value reads as its default, nothing is kept.
class ScratchService : public ThemeService
{
public:
    // Nothing to set up; the scratch controller never reads stored values.
    void init() override { }
    using ThemeService::load;
    // Every setting reads as its default, so the scratch controller starts from defaults only.
    SettingValue load(const QString &, const SettingValue &defaultValue,
                      const SettingType &) override
    {
        return defaultValue;
    }
    // Writes are discarded, so trial changes never reach storage.
    void save(const QString &, const SettingValue &) override { }
};

// The colour the theme extensions are harmonised toward does not change the colour scheme.
constexpr ThemeColor kAnySource = ThemeColor(0xFF000000u);

// Pairs a catalogue key with a value, in the form that reportWith and the caller apply.
ThemeSettingChange change(const char *key, const SettingValue &value)
{
    return {ThemeSettingCatalogue::find(key), value};
}

// A controller holding `controller`'s settings with `changes` applied over them.
class Scratch
{
public:
    // m_controller is initialised with m_service, which works only because m_service is declared
    // first. The base is read back from the scratch controller, not the source, so restore
    // compares against the values the scratch actually holds.
    explicit Scratch(const ThemeController &controller)
        : m_controller(m_service)
    {
        for (const ThemeSettingDescriptor &s : ThemeSettingCatalogue::all())
            s.set(m_controller, s.get(controller), false);
        m_base.reserve(ThemeSettingCatalogue::all().size());
        for (const ThemeSettingDescriptor &s : ThemeSettingCatalogue::all())
            m_base.push_back(s.get(m_controller));
    }

    // Each trial starts from the copied base, so changes from earlier trials never add up.
    TextContrastReport reportWith(const std::vector<ThemeSettingChange> &changes)
    {
        restore();
        for (const ThemeSettingChange &c : changes)
            c.setting->set(m_controller, c.value, false);
        return textContrastReport(m_controller);
    }

private:
    // Index i ties m_base to the catalogue's order. Only settings that differ are written back.
    void restore()
    {
        const auto all = ThemeSettingCatalogue::all();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].get(m_controller) != m_base[i])
                all[i].set(m_controller, m_base[i], false);
        }
    }

    // Must stay declared before m_controller, which is built from it.
    ScratchService m_service;
    ThemeController m_controller;
    std::vector<SettingValue> m_base;
};

bool anyFails(const std::vector<TextContrastPair> &pairs)
{
    return std::any_of(pairs.begin(), pairs.end(),
                       [](const TextContrastPair &p) { return !p.passes(); });
}

} // namespace

// onSurfaceVariant is checked against all five surface containers, so 14 pairs per mode. The list
// is built once and kept.
const std::vector<TextContrastRoles> &textContrastRoles()
{
    static const std::vector<TextContrastRoles> roles = {
        {Role::onPrimary, Role::primary},
        {Role::onPrimaryContainer, Role::primaryContainer},
        {Role::onSecondary, Role::secondary},
        {Role::onSecondaryContainer, Role::secondaryContainer},
        {Role::onTertiary, Role::tertiary},
        {Role::onTertiaryContainer, Role::tertiaryContainer},
        {Role::onError, Role::error},
        {Role::onErrorContainer, Role::errorContainer},
        {Role::onSurface, Role::surface},
        {Role::onSurfaceVariant, Role::surfaceContainerLowest},
        {Role::onSurfaceVariant, Role::surfaceContainerLow},
        {Role::onSurfaceVariant, Role::surfaceContainer},
        {Role::onSurfaceVariant, Role::surfaceContainerHigh},
        {Role::onSurfaceVariant, Role::surfaceContainerHighest},
    };
    return roles;
}

// The pairs come out in the order of textContrastRoles.
std::vector<TextContrastPair> textContrastPairs(const engine::ColorScheme &scheme)
{
    std::vector<TextContrastPair> pairs;
    pairs.reserve(textContrastRoles().size());
    for (const TextContrastRoles &r : textContrastRoles())
        pairs.push_back(
            {r.foreground, r.background,
             engine::contrastRatioOfArgb(scheme.color(r.foreground), scheme.color(r.background))});
    return pairs;
}

bool TextContrastReport::allPass() const
{
    return !anyFails(light) && !anyFails(dark);
}

// Failures in both modes are added, e.g. 2 in light and 1 in dark give 3.
int TextContrastReport::failingCount() const
{
    const auto failing = [](const std::vector<TextContrastPair> &pairs) {
        return int(std::count_if(pairs.begin(), pairs.end(),
                                 [](const TextContrastPair &p) { return !p.passes(); }));
    };
    return failing(light) + failing(dark);
}

engine::ColorScheme colorSchemeLight(const ThemeController &controller)
{
    return flexColorSchemeLight(controller, kAnySource).toScheme();
}

engine::ColorScheme colorSchemeDark(const ThemeController &controller)
{
    return flexColorSchemeDark(controller, kAnySource).toScheme();
}

TextContrastReport textContrastReport(const ThemeController &controller)
{
    return {textContrastPairs(colorSchemeLight(controller)),
            textContrastPairs(colorSchemeDark(controller))};
}

// Returns nothing both when every pair already passes and when no stage finds a passing set.
std::optional<std::vector<ThemeSettingChange>> textContrastFix(const ThemeController &controller)
{
    const TextContrastReport start = textContrastReport(controller);
    if (start.allPass())
        return std::nullopt;
    Scratch scratch(controller);
    const auto passes = [&](const std::vector<ThemeSettingChange> &changes) {
        return scratch.reportWith(changes).allPass();
    };

    // 1. A higher contrast level, the lowest that is enough.
    const double level = controller.dynamicContrastLevel();
    // The 1e-9 keeps a level such as 0.3, whose product may land just below 3, on step 3. Level
    // 0.3 then tries 0.4 through 1.0, and level 1.0 tries nothing.
    for (int step = int(std::floor(level * 10.0 + 1e-9)) + 1; step <= 10; ++step) {
        std::vector<ThemeSettingChange> changes
            = {change("dynamicContrastLevel", toSettingValue(step / 10.0))};
        if (passes(changes))
            return changes;
    }

    // 2. Black or white on-colours for the failing modes.
    const bool light = anyFails(start.light);
    const bool dark = anyFails(start.dark);
    std::vector<ThemeSettingChange> changes;
    const auto add = [&](bool mode, const char *key) {
        if (mode)
            changes.push_back(change(key, toSettingValue(true)));
    };
    add(light, "onMainsUseBWLight");
    add(light, "onSurfacesUseBWLight");
    add(dark, "onMainsUseBWDark");
    add(dark, "onSurfacesUseBWDark");
    // Stage 2 applies all the needed flags together, never one at a time.
    if (passes(changes))
        return changes;

    // 3. Lower surface blends of the failing modes, in steps of 2 down to none: alone first, then
    // with the black or white on-colours.
    const int blendLight = light ? controller.blendLevelLight() : 0;
    const int blendDark = dark ? controller.blendLevelDark() : 0;
    // The first round lowers blends alone; the second adds the stage-2 flags in front.
    for (const bool withOnColors : {false, true}) {
        // With blendLightprobably 7 and dark passing, less runs 2, 4, 6, 8, trying light levels 5,
        // 3, 1 and 0. When every failing mode's blend is already 0, this loop does nothing.
        for (int less = 2; less < std::max(blendLight, blendDark) + 2; less += 2) {
            std::vector<ThemeSettingChange> blended;
            if (withOnColors)
                blended = changes;
            if (light)
                blended.push_back(
                    change("blendLevelLight", toSettingValue(std::max(0, blendLight - less))));
            if (dark)
                blended.push_back(
                    change("blendLevelDark", toSettingValue(std::max(0, blendDark - less))));
            if (passes(blended))
                return blended;
        }
    }
    return std::nullopt;
}

} // namespace quillary
