// Text contrast of the built themes: the figures match the colours of the themes in effect, the
// predefined schemes pass as they come, and the fix brings failing setups to 4.5:1 in both modes.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/app_color.h"
#include "theme/data/text_contrast.h"
#include "theme/data/theme_builders.h"
#include "theme/engine/contrast.h"
#include "theme/theme_setting_catalogue.h"

#include <gtest/gtest.h>

using namespace quillary;

namespace {

void expectFiguresOf(const std::vector<TextContrastPair> &pairs, const ThemeData &theme)
{
    ASSERT_EQ(pairs.size(), textContrastRoles().size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const TextContrastPair &p = pairs[i];
        EXPECT_EQ(p.foreground, textContrastRoles()[i].foreground);
        EXPECT_EQ(p.background, textContrastRoles()[i].background);
        const auto fg = theme.colorScheme.color(engine::schemeColorName(p.foreground));
        const auto bg = theme.colorScheme.color(engine::schemeColorName(p.background));
        ASSERT_TRUE(fg && bg);
        EXPECT_DOUBLE_EQ(p.ratio, engine::contrastRatioOfArgb(fg->argb, bg->argb))
            << engine::schemeColorName(p.foreground) << " on "
            << engine::schemeColorName(p.background);
    }
}

// The report measures the colour schemes of the themes the application installs, on either
// theme path, and finds nothing to mend in any predefined scheme at contrast level 0.
TEST(TextContrast, PredefinedSchemesMeasuredOnTheInstalledThemesAndPassing)
{
    const int count = int(AppColor::schemes().size());
    for (int scheme = 0; scheme < count; ++scheme) {
        for (const char *engine : {"true", "false"}) {
            SCOPED_TRACE(testing::Message() << "scheme " << scheme << " engine " << engine);
            SettingsFixture s;
            s.set({{"useFlexColorScheme", engine}});
            s.set(QStringLiteral("schemeIndex"), QString::number(scheme));
            const TextContrastReport report = textContrastReport(s.controller());
            const ThemePair themes = buildThemePair(s.controller());
            expectFiguresOf(report.light, themes.light);
            expectFiguresOf(report.dark, themes.dark);
            EXPECT_TRUE(report.allPass());
            EXPECT_FALSE(textContrastFix(s.controller()).has_value());
        }
    }
}

// Setups that fail in dark mode and the kind of change the fix makes first; applying the fix
// leaves every pair of both modes at 4.5:1 or more.
TEST(TextContrast, FixMakesEveryPairPass)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> settings;
        const char *firstChangedKey;
    };
    const std::vector<Case> cases = {
        {"seeded, dynamic tones",
         {{"useKeyColors", "true"},
          {"usedFlexToneSetup", "0"},
          {"blendLevelDark", "40"},
          {"schemeIndex", "10"}},
         "dynamicContrastLevel"},
        {"seeded, fixed tones",
         {{"useKeyColors", "true"},
          {"usedFlexToneSetup", "12"},
          {"blendLevelDark", "40"},
          {"schemeIndex", "10"}},
         "onMainsUseBWDark"},
        {"not seeded",
         {{"useKeyColors", "false"}, {"blendLevelDark", "40"}, {"schemeIndex", "10"}},
         "blendLevelDark"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture s;
        for (const auto &[key, value] : c.settings)
            s.set(QString::fromLatin1(key), QString::fromLatin1(value));
        const TextContrastReport before = textContrastReport(s.controller());
        ASSERT_FALSE(before.allPass());
        const auto fix = textContrastFix(s.controller());
        ASSERT_TRUE(fix.has_value());
        EXPECT_EQ(textContrastReport(s.controller()), before) << "the controller was changed";
        ASSERT_FALSE(fix->empty());
        EXPECT_STREQ(fix->front().setting->key, c.firstChangedKey);
        EXPECT_TRUE(s.controller().applySettings(*fix));
        const TextContrastReport after = textContrastReport(s.controller());
        EXPECT_TRUE(after.allPass()) << after.failingCount() << " pairs still fail";
        for (const auto *mode : {&after.light, &after.dark})
            for (const TextContrastPair &p : *mode)
                EXPECT_GE(p.ratio, kMinimumTextContrast);
    }
}

} // namespace
