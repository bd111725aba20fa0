#pragma once

// The valid range of each number setting that has one, in the units the setting is stored in
// (opacities 0..1, alphas 0..255, radii and widths in dp). The settings screen's sliders run over
// the same ranges; values outside them are never set from the user interface and are refused on
// import.

#include <QAnyStringView>
#include <span>

namespace quillary {

struct ThemeSettingRange
{
    const char *key; // storage key
    double min;
    double max;

    bool contains(double value) const { return value >= min && value <= max; }
};

// The number of colour schemes the "schemeIndex" setting chooses from (the last one is the
// user's custom scheme).
inline constexpr int kThemeSchemeCount = 71;

// Every ranged setting, one entry each.
std::span<const ThemeSettingRange> themeSettingRanges();
// The range of a setting by storage key, or nothing for a setting without one.
const ThemeSettingRange *themeSettingRange(QAnyStringView key);

} // namespace quillary
