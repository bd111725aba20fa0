/*
 * Pins down the binary value format. A table of values with their exact bytes is checked in both
 * directions. Single tests then cover the kinds of empty collections, integer precision, lenient
 * bool reading, set and map deduplication, nesting limits, duration and date-time rounding, writer
 * buffer growth and the reader's byte limit. A second table checks read failures by error kind and
 * message prefix. All encoding goes through encode and decode from the test support, so the
 * default adapters are in play.
 */
#include "tests/vessa/test_support.h"
#include "vessa/binary_reader.h"
#include "vessa/default_value_types.h"
#include "vessa/vessa_error.h"

#include <cmath>
#include <limits>

namespace vessa::test {
namespace {

struct EncodingCase
{
    const char *name;
    Value value;
    const char *bytes;
};

class VessaValueEncoding : public ::testing::TestWithParam<EncodingCase>
{
};

TEST_P(VessaValueEncoding, WritesExactBytesAndReadsThemBack)
{
    const auto &c = GetParam();
    // Comparing hex text makes a failure print both byte sequences in readable form.
    EXPECT_EQ(toHex(encode(c.value)), toHex(hex(c.bytes)));
    const Value back = decode(hex(c.bytes));
    // The kind is checked beside equality, and the decoded value's text is printed when the two
    // differ.
    EXPECT_EQ(back.kind(), c.value.kind());
    EXPECT_EQ(back, c.value) << back.toString();
}

// Each case's name becomes its test name, so a failing fixture is reported by name.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, VessaValueEncoding,
    ::testing::Values(
        EncodingCase {"null", Value(), "00"},
        EncodingCase {"int5", Value(5), "01 00 00 00 00 00 00 14 40"},
        EncodingCase {"intMinus1", Value(-1), "01 00 00 00 00 00 00 f0 bf"},
        EncodingCase {"double", Value(1.5), "02 00 00 00 00 00 00 f8 3f"},
        EncodingCase {"true", Value(true), "03 01"}, EncodingCase {"false", Value(false), "03 00"},
        EncodingCase {"abc", Value("abc"), "04 03 00 00 00 61 62 63"},
        EncodingCase {"emptyString", Value(""), "04 00 00 00 00"},
        EncodingCase {"utf8String", Value("\xc3\xa9"), "04 02 00 00 00 c3 a9"},
        EncodingCase {"bytes", Value::bytes({1, 255}), "05 02 00 00 00 01 ff"},
        EncodingCase {"intList", Value::intList({2}), "06 01 00 00 00 00 00 00 00 00 00 00 40"},
        EncodingCase {"doubleList", Value::doubleList({-2.0}),
                      "07 01 00 00 00 00 00 00 00 00 00 00 c0"},
        EncodingCase {"boolList", Value::boolList({true, false}), "08 02 00 00 00 01 00"},
        EncodingCase {"stringList", Value::stringList({"a", ""}),
                      "09 02 00 00 00 01 00 00 00 61 00 00 00 00"},
        EncodingCase {"emptyStringList", Value::stringList({}), "09 00 00 00 00"},
        EncodingCase {"emptyIntList", Value::intList({}), "06 00 00 00 00"},
        EncodingCase {"anyList", Value::list({Value(), Value(true)}), "0a 02 00 00 00 00 03 01"},
        EncodingCase {"map", Value::map({{Value("a"), Value(1)}}),
                      "0b 01 00 00 00 04 01 00 00 00 61 01 00 00 00 00 00 00 f0 3f"},
        EncodingCase {"intSet", Value::intSet({1}), "0d 01 00 00 00 00 00 00 00 00 00 f0 3f"},
        EncodingCase {"doubleSet", Value::doubleSet({0.5}),
                      "0e 01 00 00 00 00 00 00 00 00 00 e0 3f"},
        EncodingCase {"stringSet", Value::stringSet({"x"}), "0f 01 00 00 00 01 00 00 00 78"},
        EncodingCase {"anySet", Value::set({Value(false)}), "13 01 00 00 00 03 00"},
        EncodingCase {"dateTimeUtc", Value::dateTime(1000, true), "12 00 00 00 00 00 40 8f 40 01"},
        EncodingCase {"dateTimeLocal", Value::dateTime(-1, false), "12 00 00 00 00 00 00 f0 bf 00"},
        EncodingCase {"dateTimeWithoutTimeZone", Value::dateTimeWithoutTimeZone(1000),
                      "10 00 00 00 00 00 40 8f 40"},
        EncodingCase {"bigInt", Value::bigInt("-12"), "11 03 2d 31 32"},
        EncodingCase {"duration", Value::duration(std::chrono::milliseconds(2)),
                      "14 00 00 00 00 00 00 00 40"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VessaValueEncoding, KindFollowsDeclaredElementTypeNotContents)
{
    // Empty collections keep their declared kinds apart.
    EXPECT_EQ(encode(Value::stringList({}))[0], 9);
    // Only the first byte, the type id, is checked; with no elements, the declared kind alone
    // decides it.
    EXPECT_EQ(encode(Value::intList({}))[0], 6);
    EXPECT_EQ(encode(Value::list({}))[0], 10);
    EXPECT_EQ(encode(Value::stringSet({}))[0], 15);
    EXPECT_EQ(encode(Value::set({}))[0], 19);
    EXPECT_EQ(decode(hex("09 00 00 00 00")).kind(), ValueKind::StringList);
    EXPECT_EQ(decode(hex("0f 00 00 00 00")).kind(), ValueKind::StringSet);
    // An int and a double of the same magnitude stay apart.
    EXPECT_EQ(decode(encode(Value(1))).kind(), ValueKind::Int);
    EXPECT_EQ(decode(encode(Value(1.0))).kind(), ValueKind::Double);
    // An int and a double compare unequal even when their numbers match.
    EXPECT_NE(Value(1), Value(1.0));
}

TEST(VessaValueEncoding, IntegersAreExactOnlyUpTo2Pow53)
{
    const std::int64_t big = (std::int64_t(1) << 53) + 1;
    // 2^53 + 1 comes back as 2^53, while -2^53 survives unchanged.
    EXPECT_EQ(decode(encode(Value(big))).intValue(), std::int64_t(1) << 53);
    EXPECT_EQ(decode(encode(Value(-(std::int64_t(1) << 53)))).intValue(), -(std::int64_t(1) << 53));
    // Reading truncates toward zero: 2.9 and -2.9 stored under the integer id.
    EXPECT_EQ(decode(hex("01 33 33 33 33 33 33 07 40")).intValue(), 2);
    EXPECT_EQ(decode(hex("01 33 33 33 33 33 33 07 c0")).intValue(), -2);
    // Non-finite numbers cannot be integers.
    EXPECT_THROW(decode(hex("01 00 00 00 00 00 00 f8 7f")), VessaError);
}

TEST(VessaValueEncoding, BoolAndSetDecodingRules)
{
    // Any nonzero bool byte reads as true, both as a single bool and inside a bool list.
    EXPECT_TRUE(decode(hex("03 02")).boolValue());
    EXPECT_EQ(decode(hex("08 02 00 00 00 07 00")), Value::boolList({true, false}));
    // Repeated set elements collapse into one; a map keeps the last value of a repeated key.
    EXPECT_EQ(decode(hex("0f 02 00 00 00 01 00 00 00 78 01 00 00 00 78")).stringList().size(), 1u);
    // The two entries have equal keys, so one entry remains and it holds the later value, null.
    const Value map = decode(hex("0b 02 00 00 00 03 01 01 00 00 00 00 00 00 f0 3f 03 01 00"));
    ASSERT_EQ(map.mapEntries().size(), 1u);
    EXPECT_EQ(map.mapEntries()[0].second, Value());
}

TEST(VessaValueModel, SetsAndMapsHoldEachElementOnce)
{
    // Sets compare and hash without regard to element order, while lists keep their order.
    EXPECT_EQ(Value::set({Value(1), Value(2)}), Value::set({Value(2), Value(1)}));
    EXPECT_EQ(Value::set({Value(1), Value(2)}).hash(), Value::set({Value(2), Value(1)}).hash());
    EXPECT_NE(Value::list({Value(1), Value(2)}), Value::list({Value(2), Value(1)}));
    // 1 and 1.0 stay distinct elements, while 0.0 and -0.0 count as one.
    EXPECT_EQ(Value::set({Value(1), Value(1.0), Value(1)}).list().size(), 2u);
    EXPECT_EQ(Value::doubleSet({0.0, -0.0, 1.5}).doubleList().size(), 2u);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Value::doubleSet({nan, nan}).doubleList().size(), 2u) << "NaN equals nothing";
    const Value map
        = Value::map({{Value("a"), Value(1)}, {Value("b"), Value(2)}, {Value("a"), Value(3)}});
    ASSERT_EQ(map.mapEntries().size(), 2u);
    // The repeated key keeps the place of its first entry but the value of its last, 3.
    EXPECT_EQ(map.mapEntries()[0], (std::pair<Value, Value>(Value("a"), Value(3))));

    // Large collections are deduplicated by hashing, not by comparing every pair.
    ValueList many;
    // i % 100000 makes each of 100000 lists appear twice among the 200000.
    for (int i = 0; i < 200000; ++i)
        many.push_back(Value::list({Value(i % 100000)}));
    EXPECT_EQ(Value::set(std::move(many)).list().size(), 100000u);
}

TEST(VessaValueEncoding, NestedValuesRoundTrip)
{
    const Value nested = Value::map({
        {Value(1), Value::list({Value::stringSet({"a", "b"}), Value::bytes({}), Value(2.5)})},
        {Value("k"),
         Value::map({{Value::dateTime(5, true), Value::bigInt("123456789012345678901234567890")}})},
    });
    EXPECT_EQ(decode(encode(nested)), nested);
}

TEST(VessaValueEncoding, DurationTruncatesMicrosecondsTowardZero)
{
    using std::chrono::microseconds;
    // Durations keep whole milliseconds and drop the rest toward zero: 2999 µs gives 2000 and
    // -2999 µs gives -2000.
    EXPECT_EQ(decode(encode(Value::duration(microseconds(2999)))),
              Value::duration(microseconds(2000)));
    EXPECT_EQ(decode(encode(Value::duration(microseconds(-2999)))),
              Value::duration(microseconds(-2000)));
}

TEST(VessaValueEncoding, DateTimeWithoutTimeZoneReadsBackAsLocal)
{
    // 86400000 ms is exactly one day after the epoch.
    const Value back = decode(encode(Value::dateTimeWithoutTimeZone(86400000)));
    const auto *dt = back.as<DateTime>();
    ASSERT_NE(dt, nullptr);
    // The value reads back as a local DateTime that is still a DateTimeWithoutTimeZone, and it
    // prints without a zone suffix.
    EXPECT_FALSE(dt->isUtc());
    EXPECT_NE(back.as<DateTimeWithoutTimeZone>(), nullptr);
    EXPECT_EQ(dt->toString(), "1970-01-02T00:00:00.000");
}

struct ReadErrorCase
{
    const char *name;
    const char *bytes;
    VessaError::Kind kind;
    const char *messageStart;
};

class VessaValueReadErrors : public ::testing::TestWithParam<ReadErrorCase>
{
};

TEST_P(VessaValueReadErrors, FailWithTheRightError)
{
    const auto &c = GetParam();
    try {
        decode(hex(c.bytes));
        FAIL() << "no error";
    } catch (const VessaError &e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        EXPECT_EQ(e.message().rfind(c.messageStart, 0), 0u) << e.message();
        // what() must be the message with "VessaError: " in front, the form the process and tool
        // tests match on.
        EXPECT_EQ(std::string(e.what()), "VessaError: " + e.message());
    }
}

// Empty input, short reads, and lengths or counts beyond the remaining bytes fail as Range errors.
// Malformed UTF-8, including overlong and surrogate forms, and an unparsable big integer fail as
// Decode errors. Ids with no reader, 12 among them, fail as UnknownTypeId.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, VessaValueReadErrors,
    ::testing::Values(
        ReadErrorCase {"empty", "", VessaError::Kind::Range, "Not enough bytes available."},
        ReadErrorCase {"shortInt", "01 00 00", VessaError::Kind::Range,
                       "Not enough bytes available."},
        ReadErrorCase {"stringPastEnd", "04 05 00 00 00 61", VessaError::Kind::Range,
                       "Not enough bytes available."},
        ReadErrorCase {"hugeListCount", "06 ff ff ff ff", VessaError::Kind::Range,
                       "Not enough bytes available."},
        ReadErrorCase {"badUtf8", "04 02 00 00 00 c3 28", VessaError::Kind::Decode,
                       "Invalid UTF-8"},
        ReadErrorCase {"overlongUtf8", "04 02 00 00 00 c0 80", VessaError::Kind::Decode,
                       "Invalid UTF-8"},
        ReadErrorCase {"surrogateUtf8", "04 03 00 00 00 ed a0 80", VessaError::Kind::Decode,
                       "Invalid UTF-8"},
        ReadErrorCase {"unknownId", "b6 00", VessaError::Kind::UnknownTypeId,
                       "Cannot read, unknown typeId: 182. Did you forget to register an adapter?"},
        ReadErrorCase {"linksNotSupported", "0c 00", VessaError::Kind::UnknownTypeId,
                       "Cannot read, unknown typeId: 12."},
        ReadErrorCase {"unknownExtendedId", "15 40 01", VessaError::Kind::UnknownTypeId,
                       "Cannot read, unknown typeId: 320."},
        ReadErrorCase {"badBigInt", "11 02 31 78", VessaError::Kind::Decode,
                       "Could not parse BigInt"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VessaValueReadErrors, UnknownTypeIdMessageExplainsCorruption)
{
    try {
        decode(hex("b6"));
        FAIL();
    } catch (const VessaError &e) {
        // Besides the id, the message names both a missing type adapter and corruption as causes.
        EXPECT_NE(e.message().find("missing type adapter"), std::string::npos);
        EXPECT_NE(e.message().find("corrupted"), std::string::npos);
    }
}

TEST(VessaValueReadErrors, DeepNestingIsRefusedInsteadOfOverflowingTheStack)
{
    Bytes deep;
    for (int i = 0; i < 100000; ++i) {
        // Each level is byte 10, the list id, followed by a count of 1, so the input claims 100000
        // nested lists ending in a null.
        deep.push_back(10);
        deep.insert(deep.end(), {1, 0, 0, 0});
    }
    deep.push_back(0);
    // The reader must reject this depth with a VessaError rather than recurse through it.
    EXPECT_THROW(decode(deep), VessaError);
    Value nested = Value();
    // The writer refuses anything nested deeper than kMaxNestingDepth in the same way.
    for (int i = 0; i < BinaryWriterImpl::kMaxNestingDepth + 5; ++i)
        nested = Value::list({nested});
    EXPECT_THROW(encode(nested), VessaError);
}

TEST(VessaValueWriting, RejectsWhatCouldNotBeReadBack)
{
    // A lone 0xff byte is not valid UTF-8, and the reader would reject it.
    EXPECT_THROW(encode(Value(std::string("\xff"))), VessaError);
    // 255 digits is the longest big integer the writer accepts; 256 fails.
    EXPECT_THROW(encode(Value::bigInt(std::string(256, '7'))), VessaError);
    // Non-digit text fails already when the value is made, not when it is written.
    EXPECT_THROW(Value::bigInt("12a"), VessaError);
    EXPECT_NO_THROW(encode(Value::bigInt(std::string(255, '7'))));
}

TEST(VessaValueWriting, BufferGrowsToPowerOfTwoOfTwiceTheNeed)
{
    BinaryWriterImpl writer(nullptr);
    // A new writer starts with 4096 bytes of room.
    EXPECT_EQ(writer.capacity(), 4096u);
    const Bytes big(5000, 1);
    writer.writeByteList(big, false);
    // 5000 bytes needed: the smallest power of two not below 9999.
    EXPECT_EQ(writer.capacity(), 16384u);
    EXPECT_EQ(writer.size(), 5000u);
}

TEST(VessaValueReader, LimitRestrictsReading)
{
    const Bytes bytes = hex("01 02 03 04");
    BinaryReaderImpl reader(bytes);
    // Skips the first byte; the limit then allows only the two bytes after it.
    reader.skip(1);
    reader.limitAvailableBytes(2);
    EXPECT_EQ(reader.availableBytes(), 2u);
    // readWord takes the bytes 02 and 03, low byte first.
    EXPECT_EQ(reader.readWord(), 0x0302);
    // The limit is used up, so a further byte cannot be read even though the buffer holds one.
    EXPECT_THROW(reader.readByte(), VessaError);
    reader.resetAvailableBytes();
    // Resetting lifts the limit, which leaves the last byte, 4.
    EXPECT_EQ(reader.readByte(), 4);
}

} // namespace
} // namespace vessa::test
