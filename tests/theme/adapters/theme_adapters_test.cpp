/*
 * Registers the theme setting adapters into a fresh vessa type registry and checks their wire
 * form. Each value is a type-id byte followed by an 8-byte double, and the registered id is the
 * adapter's declared id plus 32. The tests cover registration order, out-of-range choice
 * positions, exact encodings and round trips through encode and decode. They also cover a second
 * registration, JSON names and values that are not setting values.
 */
#include "theme/adapters/setting_value_codec.h"
#include "theme/adapters/theme_adapters.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <vessa/binary_reader.h>
#include <vessa/binary_writer.h>
#include <vessa/type_registry.h>
#include <vessa/value_json.h>
#include <vessa/vessa_error.h>

using namespace quillary;

namespace {

vessa::TypeRegistryImpl themeRegistry()
{
    vessa::TypeRegistryImpl registry;
    registerThemeSettingAdapters(registry);
    return registry;
}

// Type id byte followed by the binary64 form of `payload`.
std::vector<std::uint8_t> idAndInteger(std::uint8_t typeId, double payload)
{
    std::vector<std::uint8_t> bytes {typeId};
    // The double's bits are written low byte first; for 2.0 that is seven zero bytes followed by
    // 0x40.
    const auto bits = std::bit_cast<std::uint64_t>(payload);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return bytes;
}

vessa::Value decode(const vessa::TypeRegistryImpl &registry, const std::vector<std::uint8_t> &bytes)
{
    // The reader is given the registry so it can resolve custom type ids.
    vessa::BinaryReaderImpl reader(bytes, &registry);
    return reader.read();
}

std::vector<std::uint8_t> encode(const vessa::TypeRegistryImpl &registry, const vessa::Value &value)
{
    vessa::BinaryWriterImpl writer(&registry);
    writer.write(value);
    return writer.toBytes();
}

// choices is the number of valid positions, 0 to choices-1. nullSafe decides whether an
// out-of-range position reads as null or throws.
struct AdapterRow
{
    int id;
    int choices; // 0 for the colour adapter
    bool nullSafe;
};

// Registration order, declared ids, choice counts and the null-safe column, as documented.
constexpr AdapterRow documentedAdapters[] = {
    {150, 3, false}, {151, 0, false}, {152, 68, false}, {153, 10, false}, {154, 2, false},
    {156, 4, true},  {155, 6, false}, {157, 6, false},  {158, 49, true},  {159, 3, false},
    {160, 3, false}, {161, 2, true},  {162, 4, true},   {165, 2, true},   {166, 8, true},
    {167, 2, true},  {168, 5, true},  {169, 6, true},   {170, 4, true},   {171, 3, true},
    {172, 2, true},  {173, 5, true},  {174, 3, true},   {175, 2, true},   {176, 9, true},
    {177, 4, true},  {178, 2, true},
};

} // namespace

TEST(ThemeAdapters, RegisterInDocumentedOrderWithDeclaredIds)
{
    const auto registry = themeRegistry();
    const auto &registered = registry.adapters();
    // The table is in registration order, so 156 coming before 155 and the absence of 163 and 164
    // are part of what is checked.
    ASSERT_EQ(registered.size(), std::size(documentedAdapters));
    for (std::size_t i = 0; i < registered.size(); ++i) {
        EXPECT_EQ(registered[i].adapter->typeId(), documentedAdapters[i].id)
            << "adapter #" << i + 1;
        // The wire id is the declared id plus 32, so 150 is registered as 182.
        EXPECT_EQ(registered[i].typeId, documentedAdapters[i].id + 32) << "adapter #" << i + 1;
    }
}

TEST(ThemeAdapters, OutOfRangePositionIsNullOnlyForNullSafeAdapters)
{
    const auto registry = themeRegistry();
    for (const auto &row : documentedAdapters) {
        // The colour adapter has no positions to range-check.
        if (row.choices == 0)
            continue;
        const auto id = static_cast<std::uint8_t>(row.id + 32);
        SCOPED_TRACE(row.id);
        // The last choice is valid, one past it is not.
        const vessa::Value last = decode(registry, idAndInteger(id, row.choices - 1));
        EXPECT_TRUE(last.isCustom());
        // One past the last choice and -1 both fall outside 0 to choices-1.
        for (const double outside : {double(row.choices), -1.0}) {
            if (row.nullSafe) {
                EXPECT_TRUE(decode(registry, idAndInteger(id, outside)).isNull()) << outside;
            } else {
                try {
                    decode(registry, idAndInteger(id, outside));
                    // Reached only when an out-of-range position decodes without throwing.
                    ADD_FAILURE() << "position " << outside << " decoded";
                } catch (const vessa::VessaError &error) {
                    EXPECT_EQ(error.kind(), vessa::VessaError::Kind::Decode);
                }
            }
        }
    }
}

TEST(ThemeAdapters, ColourRolePositions48And49AndMinus1)
{
    const auto registry = themeRegistry();
    // 190 is 158 + 32, the null-safe adapter with 49 choices. Position 48 is its last valid one,
    // while 49 and -1 read as null.
    const auto at48 = fromVessaValue(decode(registry, idAndInteger(190, 48)));
    ASSERT_TRUE(at48);
    EXPECT_EQ(*at48, SettingValue {SchemeColor::transparent});
    EXPECT_TRUE(decode(registry, idAndInteger(190, 49)).isNull());
    EXPECT_TRUE(decode(registry, idAndInteger(190, -1)).isNull());
}

TEST(ThemeAdapters, EncodeChoicesAndColoursAsIdPlusInteger)
{
    const auto registry = themeRegistry();
    // 182 is 150 + 32, and dark sits at position 2 of that adapter's three choices.
    EXPECT_EQ(encode(registry, toVessaValue(SettingValue {ThemeMode::dark})), idAndInteger(182, 2));
    EXPECT_EQ(encode(registry, toVessaValue(SettingValue {FlexScheme::materialBaseline})),
              idAndInteger(184, 37));
    EXPECT_EQ(encode(registry, toVessaValue(SettingValue {ArgbColor(0xFF004881)})),
              idAndInteger(183, 4278208641.0));
    EXPECT_EQ(encode(registry, toVessaValue(SettingValue {TabIndicatorAnimation::elastic})),
              idAndInteger(210, 1));
}

TEST(ThemeAdapters, EveryKindRoundTripsThroughTheStoreEncoding)
{
    const auto registry = themeRegistry();
    // Includes a default-constructed value, the lowest and highest 32-bit colours, and choices
    // from several adapters.
    const SettingValue values[] = {SettingValue {},
                                   SettingValue {true},
                                   SettingValue {std::int64_t(12)},
                                   SettingValue {0.5},
                                   SettingValue {ArgbColor(0x00000000)},
                                   SettingValue {ArgbColor(0xFFFFFFFF)},
                                   SettingValue {FlexScheme::custom},
                                   SettingValue {AdaptiveResponse::excludeWebAndroidFuchsia},
                                   SettingValue {FlexPaletteType::extended},
                                   SettingValue {Clip::antiAliasWithSaveLayer}};
    for (const auto &value : values) {
        const auto back = fromVessaValue(decode(registry, encode(registry, toVessaValue(value))));
        ASSERT_TRUE(back) << describeSettingValue(value);
        EXPECT_EQ(*back, value) << describeSettingValue(value);
    }
}

TEST(ThemeAdapters, SecondRegistrationFailsWithDuplicateId)
{
    auto registry = themeRegistry();
    try {
        registerThemeSettingAdapters(registry);
        FAIL() << "registered twice";
    } catch (const vessa::VessaError &error) {
        EXPECT_EQ(error.kind(), vessa::VessaError::Kind::DuplicateAdapter);
        // The message names the declared id 150, not the wire id 182, as the first adapter to
        // collide.
        EXPECT_EQ(error.message(), "There is already a TypeAdapter for typeId 150.");
    }
}

TEST(ThemeAdapters, DescribeChoicesAndColoursByName)
{
    const auto registry = themeRegistry();
    // A choice is written as its name in quotes.
    EXPECT_EQ(vessa::toJson(toVessaValue(SettingValue {SchemeColor::primaryContainer}), &registry),
              "\"primaryContainer\"");
    // A colour is written as "0x" followed by eight uppercase hex digits.
    EXPECT_EQ(vessa::toJson(toVessaValue(SettingValue {ArgbColor(0xFF004881)}), &registry),
              "\"0xFF004881\"");
}

TEST(ThemeAdapters, ValuesNoSettingUsesAreNotSettingValues)
{
    // Values no adapter produced, such as plain text or an int list, map to no setting value.
    EXPECT_EQ(fromVessaValue(vessa::Value("text")), std::nullopt);
    EXPECT_EQ(fromVessaValue(vessa::Value::intList({1, 2})), std::nullopt);
}
