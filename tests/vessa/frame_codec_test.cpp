/*
 * Tests the frame codec byte by byte. A frame is a 4-byte little-endian length that counts the
 * whole frame, then a key, an optional value, and a CRC-32 of everything before it. parseFrames
 * passes each good frame to a callback. It returns the offset of the first bad or incomplete
 * frame, or nothing when the bytes end on a frame boundary. A frame whose checksum holds but whose
 * content cannot be decoded throws VessaError instead. The tests cut and damage a file at every
 * byte and bit, and check how much survives.
 */
#include "tests/vessa/test_support.h"
#include "vessa/keystore.h"
#include "vessa/vessa_error.h"

#include <zlib.h>

namespace vessa::test {
namespace {

using frame_codec::parseFrames;

// What one parse returns: the frames handed to the callback, in file order, and the recovery
// offset.
struct Parsed
{
    std::vector<Frame> frames;
    std::optional<std::uint64_t> recovery;
};

Parsed parse(const Bytes &file)
{
    Parsed out;
    out.recovery = parseFrames(file, &defaultRegistry(),
                               [&](Frame &&frame) { out.frames.push_back(std::move(frame)); });
    return out;
}

// "123456789" is the standard CRC-32 check input, and 0xCBF43926 is its known result.
TEST(VessaFrameCodec, Crc32IsTheStandardOne)
{
    const std::string check = "123456789";
    EXPECT_EQ(frame_codec::crc32(reinterpret_cast<const std::uint8_t *>(check.data()), 9),
              0xCBF43926u);
}

TEST(VessaFrameCodec, Crc32MatchesZlibForEveryLengthAndWhenChained)
{
    Bytes data(1100);
    std::uint32_t state = 1;
    for (auto &byte : data) {
        // A linear congruential generator fills the buffer with repeatable pseudo-random bytes,
        // taking the top byte of each state.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    for (std::size_t size = 0; size <= data.size(); ++size) {
        const auto expected = static_cast<std::uint32_t>(::crc32(0, data.data(), uInt(size)));
        ASSERT_EQ(frame_codec::crc32(data.data(), size), expected) << size;
        // Splitting at a third checks that a CRC seeded with the first part's CRC equals the CRC
        // of the whole. Example: size 10 splits into 3 and 7 bytes.
        const std::size_t half = size / 3;
        ASSERT_EQ(frame_codec::crc32(data.data() + half, size - half,
                                     frame_codec::crc32(data.data(), half)),
                  expected)
            << size;
    }
}

TEST(VessaFrameCodec, IntegerKeyDeletionFrameIs13Bytes)
{
    const Bytes bytes = frameBytes(Frame::deletion(Key(7u)));
    // 4 length bytes + 1 key-type byte + 4 bytes of integer key + 4 CRC bytes = 13, and a deletion
    // carries no value.
    ASSERT_EQ(bytes.size(), 13u);
    const std::uint32_t crc = frame_codec::crc32(bytes.data(), 9);
    Bytes expected = hex("0d 00 00 00 00 07 00 00 00");
    for (int i = 0; i < 4; ++i)
        expected.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    EXPECT_EQ(bytes, expected);
}

TEST(VessaFrameCodec, StringKeyDeletionFrameIs10PlusNBytes)
{
    for (std::size_t n : {0u, 1u, 17u, 255u}) {
        const Bytes bytes = frameBytes(Frame::deletion(Key(std::string(n, 'k'))));
        // 4 length + 1 key type + 1 length byte + n key bytes + 4 CRC, with no value bytes. That
        // is why a string key is capped at 255 bytes.
        EXPECT_EQ(bytes.size(), 10 + n);
        EXPECT_EQ(bytes[4], 1);
        EXPECT_EQ(bytes[5], n);
    }
}

TEST(VessaFrameCodec, ValueFrameLayout)
{
    const Bytes bytes = frameBytes(Frame::entry(Key("ab"), Value(true)));
    // L=14 | key type 1 | n=2 "ab" | 03 01 | crc
    ASSERT_EQ(bytes.size(), 14u);
    EXPECT_EQ(toHex(Bytes(bytes.begin(), bytes.begin() + 10)), "0e 00 00 00 01 02 61 62 03 01");
}

TEST(VessaFrameCodec, StringKeyOf255BytesRoundTripsAnd256Fails)
{
    const std::string key255(255, 'z');
    const Parsed parsed = parse(frameBytes(Frame::entry(Key(key255), Value(1))));
    ASSERT_EQ(parsed.frames.size(), 1u);
    EXPECT_EQ(parsed.frames[0].key, Key(key255));
    EXPECT_FALSE(parsed.recovery);

    // The leading byte shows that a refused frame leaves what was already written alone and adds
    // nothing after it.
    BinaryWriterImpl writer(&defaultRegistry());
    writer.writeByte(42);
    EXPECT_THROW(frame_codec::encodeFrame(writer, Frame::entry(Key(std::string(256, 'z')), 1)),
                 VessaError);
    EXPECT_EQ(writer.size(), 1u) << "a failed encoding leaves nothing behind";
    // A float value made with Value::of is refused the same way, again leaving only the leading
    // byte.
    EXPECT_THROW(frame_codec::encodeFrame(writer, Frame::entry(Key("k"), Value::of(3.5f))),
                 VessaError);
    EXPECT_EQ(writer.size(), 1u);
}

TEST(VessaFrameCodec, NullValueIsNotADeletion)
{
    const Parsed parsed = parse(frameBytes(Frame::entry(Key(1u), Value())));
    ASSERT_EQ(parsed.frames.size(), 1u);
    EXPECT_FALSE(parsed.frames[0].deleted);
    EXPECT_TRUE(parsed.frames[0].value.isNull());
}

TEST(VessaFrameCodec, BytesBetweenValueAndChecksumAreIgnored)
{
    // A frame whose region holds the value 03 01 and two extra bytes.
    Bytes frame = hex("11 00 00 00 00 01 00 00 00 03 01 aa bb");
    const std::uint32_t crc = frame_codec::crc32(frame.data(), frame.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    const Parsed parsed = parse(frame);
    ASSERT_EQ(parsed.frames.size(), 1u);
    EXPECT_EQ(parsed.frames[0].value, Value(true));
    EXPECT_EQ(*parsed.frames[0].length, 17u);
}

// A file of several frames of different shapes.
class VessaFrameFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mixes string and integer keys, a deletion, and list, map and floating-point values, so
        // every cut and flip lands in several shapes.
        const Frame frames[] = {
            Frame::entry(Key("alpha"), Value(1)),
            Frame::entry(Key(3u), Value::stringList({"x", "y"})),
            Frame::deletion(Key("alpha")),
            Frame::entry(Key("beta"), Value(2.5)),
            Frame::entry(Key("gamma"), Value::map({{Value("m"), Value(false)}})),
        };
        for (const auto &frame : frames) {
            // starts[i] is frame i's offset. The extra last entry is the file size, so starts[i +
            // 1] marks where frame i ends.
            starts.push_back(file.size());
            const Bytes bytes = frameBytes(frame);
            file.insert(file.end(), bytes.begin(), bytes.end());
        }
        starts.push_back(file.size());
    }

    // Number of frames that start and end within the first `size` bytes.
    std::size_t completeFrames(std::size_t size) const
    {
        std::size_t n = 0;
        // Frame n ends at starts[n + 1]. The count stops at the first frame reaching past size,
        // which is also the index of the frame holding byte size.
        while (n + 1 < starts.size() && starts[n + 1] <= size)
            ++n;
        return n;
    }

    Bytes file;
    std::vector<std::size_t> starts;
};

TEST_F(VessaFrameFile, EveryTruncationPointKeepsTheCompletePrefix)
{
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const Parsed parsed = parse(Bytes(file.begin(), file.begin() + size));
        const std::size_t complete = completeFrames(size);
        ASSERT_EQ(parsed.frames.size(), complete) << "size " << size;
        // A cut on a frame boundary, 0 included, is a clean end with no recovery offset. Any other
        // cut recovers from the start of the cut frame.
        if (size == starts[complete])
            EXPECT_FALSE(parsed.recovery) << "size " << size;
        else
            EXPECT_EQ(parsed.recovery, starts[complete]) << "size " << size;
    }
}

TEST_F(VessaFrameFile, EverySingleBitFlipStopsAtTheDamagedFrame)
{
    for (std::size_t byte = 0; byte < file.size(); ++byte) {
        // The frame that holds this byte. A flip anywhere in it, length and CRC included, must
        // stop parsing at its start.
        const std::size_t damaged = completeFrames(byte);
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = file;
            flipped[byte] ^= static_cast<std::uint8_t>(1 << bit);
            const Parsed parsed = parse(flipped);
            ASSERT_EQ(parsed.frames.size(), damaged) << "byte " << byte << " bit " << bit;
            ASSERT_EQ(parsed.recovery, starts[damaged]) << "byte " << byte << " bit " << bit;
            // The frames before the damage keep the offsets they had in the undamaged file.
            for (std::size_t i = 0; i < damaged; ++i)
                EXPECT_EQ(parsed.frames[i].offset, static_cast<std::int64_t>(starts[i]));
        }
    }
}

TEST_F(VessaFrameFile, BadFrameInTheMiddleLosesEverythingAfterIt)
{
    Bytes damaged = file;
    // Frames 2 to 4 are intact, yet none of them is returned: parsing does not resync after a bad
    // frame.
    damaged[starts[1] + 6] ^= 0xff; // inside frame 1
    const Parsed parsed = parse(damaged);
    EXPECT_EQ(parsed.frames.size(), 1u);
    EXPECT_EQ(parsed.recovery, starts[1]);
}

// Frames with a correct checksum but content that cannot be decoded make parsing fail.
Bytes sealed(Bytes region)
{
    // The four zero bytes hold the place of the length. It is filled in once the size, including
    // the 4 CRC bytes, is known.
    Bytes frame = {0, 0, 0, 0};
    frame.insert(frame.end(), region.begin(), region.end());
    const auto length = static_cast<std::uint32_t>(frame.size() + 4);
    for (int i = 0; i < 4; ++i)
        frame[i] = static_cast<std::uint8_t>(length >> (8 * i));
    const std::uint32_t crc = frame_codec::crc32(frame.data(), frame.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return frame;
}

// Unlike a checksum mismatch, an intact frame that fails to decode throws, even after a good first
// frame. Only the start of each message is compared.
TEST(VessaFrameCodec, IntactButUndecodableFramesAreFatal)
{
    struct Case
    {
        const char *region;
        VessaError::Kind kind;
        const char *message;
    } cases[] = {
        {"02 00", VessaError::Kind::Decode, "Unsupported key type. Frame might be corrupted."},
        {"", VessaError::Kind::Range, "Not enough bytes available."},
        {"00 01 00", VessaError::Kind::Range, "Not enough bytes available."},
        {"01 05 61 62", VessaError::Kind::Range, "Not enough bytes available."},
        {"01 01 ff", VessaError::Kind::Decode, "Invalid UTF-8 data (at offset 0)."},
        {"00 01 00 00 00 04 09 00 00 00 61", VessaError::Kind::Range,
         "Not enough bytes available."},
        {"00 01 00 00 00 fe", VessaError::Kind::UnknownTypeId, "Cannot read, unknown typeId: 254."},
    };
    for (const auto &c : cases) {
        Bytes file = frameBytes(Frame::entry(Key(1u), Value(1)));
        const Bytes bad = sealed(hex(c.region));
        file.insert(file.end(), bad.begin(), bad.end());
        try {
            parse(file);
            FAIL() << c.region;
        } catch (const VessaError &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.region;
            EXPECT_EQ(e.message().substr(0, std::string(c.message).size()), c.message) << c.region;
        }
    }
}

TEST(VessaFrameCodec, ShortOrOversizedLengthsStopParsing)
{
    const Bytes good = frameBytes(Frame::entry(Key(1u), Value(1)));
    // The tails are a too-short length of 7, a length far beyond the 5 bytes that follow, and 3
    // bytes too few to hold a length. Each leaves the good frame and recovers at its end.
    for (const char *tail : {"07 00 00 00 00 00 00 00", "ff ff ff 7f 00", "01 02 03"}) {
        Bytes file = good;
        const Bytes extra = hex(tail);
        file.insert(file.end(), extra.begin(), extra.end());
        const Parsed parsed = parse(file);
        EXPECT_EQ(parsed.frames.size(), 1u) << tail;
        EXPECT_EQ(parsed.recovery, good.size()) << tail;
    }
}

} // namespace
} // namespace vessa::test
