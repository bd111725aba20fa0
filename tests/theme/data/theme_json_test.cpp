// The theme pair as JSON: every colour role by name, the text theme and the component themes.

#include "tests/theme/data/theme_data_test_support.h"
#include "theme/data/theme_builders.h"
#include "theme/data/theme_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quillary;

namespace {

// Chip top padding 2 should show in the JSON next to the Material 3 default start of 8, and scheme
// 0 fixes the light primary checked at the end.
TEST(ThemeBuildJson, PairHoldsBothThemesWithEveryRoleAndComponent)
{
    SettingsFixture s;
    s.set({{"chipPaddingTop", "2"}, {"schemeIndex", "0"}});
    const ThemeData light = flexThemeLight(s.controller());
    const ThemeData dark = flexThemeDark(s.controller());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(themePairToJson(light, dark), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = doc.object();
    // QJsonObject::keys returns keys in sorted order, so the expected list is alphabetical and
    // means exactly these two themes.
    ASSERT_EQ(root.keys(), (QStringList {QStringLiteral("dark"), QStringLiteral("light")}));

    for (const auto &[name, theme] : {std::pair {"light", &light}, std::pair {"dark", &dark}}) {
        const QJsonObject t = root.value(QLatin1String(name)).toObject();
        EXPECT_EQ(t.value(QLatin1String("brightness")).toString(), QLatin1String(name));
        const QJsonObject scheme = t.value(QLatin1String("colorScheme")).toObject();
        // The size check, together with the loop over every role, means each role appears once by
        // its enum name and no other key is present.
        ASSERT_EQ(scheme.size(), kColorRoleCount);
        for (int i = 0; i < kColorRoleCount; ++i) {
            const auto role = SchemeColor(i);
            const std::string_view roleName = enumName(role);
            const QString hex
                = scheme.value(QLatin1String(roleName.data(), qsizetype(roleName.size())))
                      .toString();
            EXPECT_EQ(hex, theme->colorScheme.color(role).toHex()) << roleName;
            // Each colour is '#' plus eight hex digits, with alpha first, as "#FF00296B" below
            // shows.
            EXPECT_TRUE(hex.startsWith(QLatin1Char('#')) && hex.size() == 9) << roleName;
        }
        const QJsonObject body = t.value(QLatin1String("textTheme"))
                                     .toObject()
                                     .value(QLatin1String("bodyLarge"))
                                     .toObject();
        EXPECT_EQ(body.value(QLatin1String("fontFamily")).toString(), QLatin1String("Noto Sans"));
        EXPECT_EQ(body.value(QLatin1String("fontWeight")).toInt(), 400);
        const QJsonObject chip = t.value(QLatin1String("chipTheme")).toObject();
        EXPECT_EQ(
            chip.value(QLatin1String("padding")).toObject().value(QLatin1String("top")).toDouble(),
            2.0);
        EXPECT_EQ(chip.value(QLatin1String("padding"))
                      .toObject()
                      .value(QLatin1String("start"))
                      .toDouble(),
                  8.0);
        EXPECT_EQ(t.value(QLatin1String("segmentedButtonTheme"))
                      .toObject()
                      .value(QLatin1String("radius"))
                      .toString(),
                  QLatin1String("stadium"));
        EXPECT_EQ(t.value(QLatin1String("tabBarTheme"))
                      .toObject()
                      .value(QLatin1String("tabAlignment"))
                      .toString(),
                  QLatin1String("fill"));
    }
    // This is the same light primary as the index-0 row of the builder tests, now seen through the
    // JSON.
    EXPECT_EQ(root.value(QLatin1String("light"))
                  .toObject()
                  .value(QLatin1String("colorScheme"))
                  .toObject()
                  .value(QLatin1String("primary"))
                  .toString(),
              QLatin1String("#FF00296B"));
}

// A single changed setting must change the JSON; tooltipWaitDuration 250 appears as
// tooltipTheme.waitDurationMs 250.
TEST(ThemeBuildJson, DifferentThemesGiveDifferentJson)
{
    SettingsFixture a;
    SettingsFixture b;
    b.set(QStringLiteral("tooltipWaitDuration"), QStringLiteral("250"));
    EXPECT_NE(themeToJson(flexThemeLight(a.controller())),
              themeToJson(flexThemeLight(b.controller())));
    EXPECT_EQ(themeToJson(flexThemeLight(b.controller()))
                  .value(QLatin1String("tooltipTheme"))
                  .toObject()
                  .value(QLatin1String("waitDurationMs"))
                  .toInt(),
              250);
}

} // namespace
