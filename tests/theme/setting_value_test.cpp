/*
 * Tests the setting-value layer: enum reflection (count, position, name and lookup) for the stored
 * choice lists, and SettingValue, a variant that holds null, bool, int64, double, ArgbColor or an
 * enum. readSettingValue moves a value into a typed field, settingTypeOf gives a type descriptor
 * that accepts values and names itself, describeSettingValue formats values for logs, and
 * parseSettingValue turns text into a value of a given type with an error message. Positions and
 * counts are pinned to exact numbers, so reordering, inserting or removing an enumerator fails
 * here.
 */
#include "theme/adapters/setting_value.h"

#include <gtest/gtest.h>

using namespace quillary;

TEST(ThemeSettingEnums, ChoiceListsKeepTheirStoredPositions)
{
    // FlexScheme has 68 members; custom is last at 67 and shadZinc just before it.
    EXPECT_EQ(enumCount<FlexScheme>(), 68);
    EXPECT_EQ(enumPosition(FlexScheme::materialBaseline), 37);
    EXPECT_EQ(enumName(FlexScheme::custom), "custom");
    EXPECT_EQ(enumPosition(FlexScheme::custom), 67);
    EXPECT_EQ(enumFromName<FlexScheme>("shadZinc"), FlexScheme::shadZinc);
    EXPECT_EQ(enumPosition(FlexScheme::shadZinc), 66);

    EXPECT_EQ(enumCount<SchemeColor>(), 49);
    // SchemeColor has 49 members, so positions run from 0 to 48 and transparent is last.
    EXPECT_EQ(enumFromPosition<SchemeColor>(48), SchemeColor::transparent);
    EXPECT_EQ(enumFromPosition<SchemeColor>(24), SchemeColor::error);
    // enumFromPosition gives nullopt outside 0 to count - 1: both one past the end and -1.
    EXPECT_EQ(enumFromPosition<SchemeColor>(49), std::nullopt);
    EXPECT_EQ(enumFromPosition<SchemeColor>(-1), std::nullopt);

    EXPECT_EQ(enumCount<FlexSurfaceMode>(), 10);
    EXPECT_EQ(enumPosition(FlexSurfaceMode::highSurfaceLowScaffold), 2);
    EXPECT_EQ(enumCount<AdaptiveResponse>(), 8);
    EXPECT_EQ(enumPosition(AdaptiveResponse::excludeWebAndroidFuchsia), 7);
    EXPECT_EQ(enumCount<FlexScaffoldBaseColor>(), 9);
    EXPECT_EQ(enumPosition(ShowValueIndicator::never), 3);
    EXPECT_EQ(enumName(FlexTabBarStyle::toolkitDefault), "toolkitDefault");
}

TEST(ThemeSettingValue, ReadsOnlyValuesOfTheRequestedType)
{
    // i starts at 7 and stays at 12 after the failed reads below: a refused read leaves the target
    // as it was.
    int i = 7;
    EXPECT_TRUE(readSettingValue(SettingValue {std::int64_t(12)}, i));
    EXPECT_EQ(i, 12);
    // An integral double such as 12.0 is not an int, nor is a bool; the read checks the variant's
    // alternative, not the number.
    EXPECT_FALSE(readSettingValue(SettingValue {12.0}, i));
    EXPECT_FALSE(readSettingValue(SettingValue {true}, i));
    // 2^40 is an int64 that does not fit an int, so the read fails rather than truncating.
    EXPECT_FALSE(readSettingValue(SettingValue {std::int64_t(1) << 40}, i))
        << "does not fit an int";
    EXPECT_FALSE(readSettingValue(SettingValue {}, i)) << "null is not an int";
    EXPECT_EQ(i, 12);

    // A Nullable target accepts null and is cleared by it; a non-null enum of its own type sets
    // it.
    Nullable<SchemeColor> role = SchemeColor::primary;
    EXPECT_TRUE(readSettingValue(SettingValue {}, role));
    EXPECT_EQ(role, std::nullopt);
    EXPECT_TRUE(readSettingValue(SettingValue {SchemeColor::tertiary}, role));
    EXPECT_EQ(role, SchemeColor::tertiary);
    // An enum of a different type is refused even though both are enums.
    EXPECT_FALSE(readSettingValue(SettingValue {FlexScaffoldBaseColor::surface}, role));

    // accepts follows the same rules: null only for nullable types, and no widening from int64 to
    // double.
    EXPECT_TRUE(settingTypeOf<Nullable<bool>>().accepts(SettingValue {}));
    EXPECT_FALSE(settingTypeOf<bool>().accepts(SettingValue {}));
    EXPECT_FALSE(settingTypeOf<double>().accepts(SettingValue {std::int64_t(1)}));
    // The display name of a nullable type is its base name followed by a question mark.
    EXPECT_EQ(settingTypeOf<Nullable<SchemeColor>>().displayName(), "SchemeColor?");
}

TEST(ThemeSettingValue, DescribesValuesForLogs)
{
    // Doubles always show a fraction ("12.0"), colours show 0x and eight uppercase hex digits, and
    // enums show their type name, a dot and the member name.
    EXPECT_EQ(describeSettingValue(SettingValue {}), "null");
    EXPECT_EQ(describeSettingValue(SettingValue {true}), "true");
    EXPECT_EQ(describeSettingValue(SettingValue {std::int64_t(-3)}), "-3");
    EXPECT_EQ(describeSettingValue(SettingValue {12.0}), "12.0");
    EXPECT_EQ(describeSettingValue(SettingValue {0.25}), "0.25");
    EXPECT_EQ(describeSettingValue(SettingValue {ArgbColor(0xFF004881)}), "0xFF004881");
    EXPECT_EQ(describeSettingValue(SettingValue {ThemeMode::dark}), "ThemeMode.dark");
}

// One row of the parse table: the type to parse with, the input text, and the value expected.
struct ParseCase
{
    // Points at the descriptor returned by settingTypeOf.
    const SettingType *type;
    const char *text;
    std::optional<SettingValue> expected; // nothing: an error
};

TEST(ThemeSettingValue, ParsesTextByType)
{
    // The table fixes the text rules: bool accepts only lowercase true and false; "null" parses
    // only for nullable types; an int takes no fraction, no value beyond int and no empty text; a
    // double takes "12" as 12.0 but not "inf"; a colour needs 0x and exactly eight hex digits in
    // either case, with no '#'; enum names are case-sensitive and may carry their type prefix; a
    // nullable enum refuses a numeric position.
    const ParseCase cases[] = {
        {&settingTypeOf<bool>(), "true", SettingValue {true}},
        {&settingTypeOf<bool>(), "false", SettingValue {false}},
        {&settingTypeOf<bool>(), "yes", std::nullopt},
        {&settingTypeOf<bool>(), "null", std::nullopt},
        {&settingTypeOf<Nullable<bool>>(), "null", SettingValue {}},
        {&settingTypeOf<int>(), "12", SettingValue {std::int64_t(12)}},
        {&settingTypeOf<int>(), "-4", SettingValue {std::int64_t(-4)}},
        {&settingTypeOf<int>(), "1.5", std::nullopt},
        {&settingTypeOf<int>(), "99999999999", std::nullopt},
        {&settingTypeOf<int>(), "", std::nullopt},
        {&settingTypeOf<double>(), "0.5", SettingValue {0.5}},
        {&settingTypeOf<double>(), "12", SettingValue {12.0}},
        {&settingTypeOf<double>(), "abc", std::nullopt},
        {&settingTypeOf<double>(), "inf", std::nullopt},
        {&settingTypeOf<ArgbColor>(), "0xFF004881", SettingValue {ArgbColor(0xFF004881)}},
        {&settingTypeOf<ArgbColor>(), "0x80ff0000", SettingValue {ArgbColor(0x80FF0000)}},
        {&settingTypeOf<ArgbColor>(), "0xFF0048", std::nullopt},
        {&settingTypeOf<ArgbColor>(), "#FF004881", std::nullopt},
        {&settingTypeOf<ArgbColor>(), "0xFF00488G", std::nullopt},
        {&settingTypeOf<ThemeMode>(), "dark", SettingValue {ThemeMode::dark}},
        {&settingTypeOf<ThemeMode>(), "ThemeMode.light", SettingValue {ThemeMode::light}},
        {&settingTypeOf<ThemeMode>(), "Dark", std::nullopt},
        {&settingTypeOf<ThemeMode>(), "null", std::nullopt},
        {&settingTypeOf<FlexScheme>(), "shadZinc", SettingValue {FlexScheme::shadZinc}},
        {&settingTypeOf<Nullable<SchemeColor>>(), "transparent",
         SettingValue {SchemeColor::transparent}},
        {&settingTypeOf<Nullable<SchemeColor>>(), "null", SettingValue {}},
        {&settingTypeOf<Nullable<SchemeColor>>(), "3", std::nullopt},
    };
    // For each row the error text must be empty exactly when parsing succeeds, so a success with a
    // message or a failure without one both fail.
    for (const auto &c : cases) {
        std::string error;
        const auto parsed = parseSettingValue(*c.type, c.text, &error);
        EXPECT_EQ(parsed, c.expected) << c.type->displayName() << " from \"" << c.text << "\"";
        EXPECT_EQ(error.empty(), c.expected.has_value()) << c.text << ": " << error;
    }
}

// A failed enum parse quotes the input and lists every choice in declaration order.
TEST(ThemeSettingValue, ParseErrorsNameTheChoices)
{
    std::string error;
    EXPECT_FALSE(parseSettingValue(settingTypeOf<ThemeMode>(), "dusk", &error));
    EXPECT_EQ(error, "\"dusk\" is not a ThemeMode (one of: system, light, dark)");
}
