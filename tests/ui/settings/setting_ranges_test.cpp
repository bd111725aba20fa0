#include "tests/ui/style/material_test_support.h"
#include "theme/data/app_color.h"
#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_ranges.h"
#include "ui/settings/controls/slider_list_tile_reveal.h"
#include "ui/settings/screen/setting_screen.h"

#include <QSlider>
#include <set>
#include <string>

using namespace quillary;

namespace {

class SettingRangesTest : public MaterialStyleTest
{
protected:
    std::vector<SettingValue> values() const
    {
        std::vector<SettingValue> v;
        for (const auto &s : ThemeSettingCatalogue::all())
            v.push_back(s.get(settings.controller()));
        return v;
    }
};

std::optional<double> number(const SettingValue &value)
{
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return double(*whole);
    if (const auto *real = std::get_if<double>(&value))
        return *real;
    return std::nullopt;
}

// Every slider of the settings screen, light and dark, runs over the range that the theme file
// import checks: its lowest value position sets the range's minimum, its highest the maximum.
TEST_F(SettingRangesTest, SettingsScreenSlidersMatchTheRangeTable)
{
    ThemeController &c = settings.controller();
    // Turn on what the sliders that depend on other settings need.
    for (const char *key : {"adaptiveRadius", "adaptiveResponseInputDecoratorRadius"})
        ASSERT_TRUE(applySettingFromString(c, QLatin1String(key), QStringLiteral("all")));
    std::set<std::string> visited;
    for (const char *mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(applySettingFromString(c, QStringLiteral("themeMode"), QLatin1String(mode)));
        install(std::string(mode) == "dark");
        SettingScreen screen(c);
        screen.setAttribute(Qt::WA_DontShowOnScreen);
        screen.resize(1440, 900);
        screen.show();
        settle();
        const auto sliders = screen.findChildren<QSlider *>();
        ASSERT_FALSE(sliders.isEmpty());
        for (QSlider *slider : sliders) {
            SCOPED_TRACE(slider->accessibleName().toStdString() + " "
                         + slider->objectName().toStdString());
            if (!slider->isEnabled()) {
                ADD_FAILURE() << "disabled slider";
                continue;
            }
            // A settings row's slider has the default notch below its lowest value.
            bool row = false;
            for (QObject *p = slider->parent(); p && !row; p = p->parent())
                row = qobject_cast<SliderListTileReveal *>(p) != nullptr;
            const int low = slider->minimum() + (row ? 1 : 0);
            const auto before = values();
            slider->setValue(low);
            const auto atLow = values();
            slider->setValue(slider->maximum());
            const auto atHigh = values();
            std::vector<std::size_t> changed;
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (atLow[i] != before[i] || atHigh[i] != before[i])
                    changed.push_back(i);
            }
            ASSERT_EQ(changed.size(), 1u) << "one setting per slider";
            const char *key = ThemeSettingCatalogue::all()[changed[0]].key;
            SCOPED_TRACE(key);
            visited.insert(key);
            const ThemeSettingRange *range = themeSettingRange(QLatin1String(key));
            ASSERT_NE(range, nullptr) << "a slider's setting has a range";
            const auto low_ = number(atLow[changed[0]]);
            const auto high = number(atHigh[changed[0]]);
            ASSERT_TRUE(low_ && high);
            EXPECT_NEAR(*low_, range->min, 1e-9);
            EXPECT_NEAR(*high, range->max, 1e-9);
        }
    }
    // Every ranged setting but those chosen from lists or by the engine's own levels has a slider.
    const std::set<std::string> withoutSlider
        = {"schemeIndex",       "usedFlexToneSetup", "dynamicContrastLevel", "usedColors",
           "toDarkMethodLevel", "blendOnLevelLight", "blendOnLevelDark"};
    for (const auto &range : themeSettingRanges()) {
        if (!withoutSlider.contains(range.key))
            EXPECT_TRUE(visited.contains(range.key)) << range.key << " has no slider";
    }
}

// The list positions of the table are the lengths of the lists they choose from.
TEST(SettingRanges, ListPositionsMatchTheirLists)
{
    const auto *scheme = themeSettingRange(QStringLiteral("schemeIndex"));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->min, 0);
    EXPECT_EQ(scheme->max + 1, double(AppColor::schemes().size()));
    EXPECT_EQ(scheme->max, AppColor::customSchemeIndex());
}

} // namespace
