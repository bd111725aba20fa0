#pragma once

// Contrast of the text colour pairs that matter in a colour scheme (each "on" role over its
// background), measured as the WCAG contrast ratio, and the setting changes that bring every pair
// of both themes to the minimum ratio for body text.

#include "theme/engine/color_scheme.h"
#include "theme/engine/scheme_color.h"

#include <optional>
#include <vector>

class ThemeController;
struct ThemeSettingChange;

namespace quillary {

// The WCAG minimum for body text.
inline constexpr double kMinimumTextContrast = 4.5;

struct TextContrastPair
{
    engine::SchemeColor foreground = engine::SchemeColor::onSurface;
    engine::SchemeColor background = engine::SchemeColor::surface;
    double ratio = 1.0;

    bool passes() const { return ratio >= kMinimumTextContrast; }
    friend bool operator==(const TextContrastPair &, const TextContrastPair &) = default;
};

// The roles of the checked pairs, foreground then background, in display order.
struct TextContrastRoles
{
    engine::SchemeColor foreground;
    engine::SchemeColor background;
};
const std::vector<TextContrastRoles> &textContrastRoles();

// The checked pairs of one scheme, in the order of textContrastRoles().
std::vector<TextContrastPair> textContrastPairs(const engine::ColorScheme &scheme);

struct TextContrastReport
{
    std::vector<TextContrastPair> light;
    std::vector<TextContrastPair> dark;

    bool allPass() const;
    int failingCount() const;
    friend bool operator==(const TextContrastReport &, const TextContrastReport &) = default;
};

// The colour schemes of the light and the dark theme the controller's settings give.
engine::ColorScheme colorSchemeLight(const ThemeController &controller);
engine::ColorScheme colorSchemeDark(const ThemeController &controller);
TextContrastReport textContrastReport(const ThemeController &controller);

// The least intrusive setting changes found after which every pair of both themes passes, tried
// in this order: a higher contrast level (in steps of 0.1), black or white on-colours for the
// theme modes that fail, lower surface blend levels of those modes, then both of the last two.
// Nothing when every pair already passes or no tried change makes them all pass. The controller is
// not changed.
std::optional<std::vector<ThemeSettingChange>> textContrastFix(const ThemeController &controller);

} // namespace quillary
