/*
 * Builds and reads box-file frames. Each frame is a 4-byte little-endian total length, a tagged
 * key, the value (left out for deletions) and a CRC-32 over everything before it. encodeFrame
 * appends one frame to a writer and patches its length afterwards. checkFrame validates length and
 * checksum without decoding. parseFrames walks a file with both and stops at the first frame that
 * fails the check.
 */
#include "vessa/frame_codec.h"

#include "utf8.h"
#include "vessa/type_registry.h"
#include "vessa/vessa_error.h"

#include <limits>
#include <zlib.h>

namespace vessa::frame_codec {

namespace {

std::uint32_t readUint32At(const std::uint8_t *p) noexcept
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

void writeKey(BinaryWriterImpl &writer, const Key &key)
{
    // Tag 0 marks an integer key. Tag 1 marks a string key, followed by a one-byte byte count.
    if (key.isInt()) {
        writer.writeByte(0);
        writer.writeUint32(key.intValue());
        return;
    }
    const std::string &text = key.stringValue();
    if (text.size() > Key::kMaxStringBytes)
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "String keys must not be longer than 255 UTF-8 bytes.");
    writer.writeByte(1);
    writer.writeByte(static_cast<std::uint8_t>(text.size()));
    writer.writeString(text, false);
}

// Slicing-by-8 tables of the reflected polynomial 0xEDB88320; table 0 is the classic
// 256-entry table. Short frames are checksummed here, long buffers by zlib.
struct Crc32Tables
{
    std::uint32_t t[8][256];
    // Evaluated at compile time. Each entry of table s is the entry of table s-1 advanced by one
    // more zero byte, which lets the loop below consume eight bytes per step.
    constexpr Crc32Tables()
        : t()
    {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (int s = 1; s < 8; ++s)
            for (std::uint32_t i = 0; i < 256; ++i)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    }
};

constexpr Crc32Tables kCrcTables;
// Inputs shorter than this many bytes use the table code, and longer ones use zlib.
constexpr std::size_t kZlibCrcThreshold = 512;

std::uint32_t crc32Short(const std::uint8_t *p, std::size_t size, std::uint32_t crc) noexcept
{
    const auto &t = kCrcTables.t;
    // Inverting before and after lets a crc of 0 start a fresh checksum and a previous result
    // continue one.
    std::uint32_t c = ~crc;
    while (size >= 8) {
        const std::uint32_t lo = (std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8)
                                  | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24))
            ^ c;
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24]
            ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        size -= 8;
    }
    while (size--)
        c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace

std::uint32_t crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc) noexcept
{
    if (size < kZlibCrcThreshold)
        return crc32Short(data, size, crc);
    uLong value = crc;
    // zlib takes lengths as uInt, which may be narrower than size_t, so large buffers are fed in
    // chunks.
    while (size > 0) {
        const auto chunk
            = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
        value = ::crc32(value, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t encodeFrame(BinaryWriterImpl &writer, const Frame &frame)
{
    const std::size_t start = writer.size();
    try {
        writer.writeUint32(0); // the length, filled in below
        writeKey(writer, frame.key);
        if (!frame.deleted)
            writer.write(frame.value);
        // The length counts the 4-byte checksum not yet written: 12 bytes written so far give a
        // length of 16.
        const std::size_t length = writer.size() - start + 4;
        if (length > std::numeric_limits<std::uint32_t>::max())
            throw VessaError(VessaError::Kind::InvalidArgument,
                             "A frame cannot be larger than 4294967295 bytes.");
        writer.patchUint32(start, static_cast<std::uint32_t>(length));
        // The checksum covers the length field, the key and the value.
        writer.writeUint32(crc32(writer.data() + start, length - 4));
        return static_cast<std::uint32_t>(length);
    } catch (...) {
        // Truncating removes only this frame's partial bytes, so earlier frames in the same writer
        // stay intact.
        writer.truncate(start);
        throw;
    }
}

std::uint32_t checkFrame(std::span<const std::uint8_t> bytes) noexcept
{
    if (bytes.size() < 4)
        return 0;
    const std::uint32_t length = readUint32At(bytes.data());
    // A result of 0 means there is no valid frame here: the bytes are too short, the length is
    // below the minimum or past the end, or the checksum does not match.
    if (length < kMinFrameLength || bytes.size() < length)
        return 0;
    const std::uint32_t stored = readUint32At(bytes.data() + length - 4);
    if (crc32(bytes.data(), length - 4) != stored)
        return 0;
    return length;
}

FrameView decodeFrameView(std::span<const std::uint8_t> frameBytes,
                          const TypeRegistryImpl *registry,
                          const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    BinaryReaderImpl reader(frameBytes, registry);
    if (unknownTypeHandler)
        reader.setUnknownTypeHandler(unknownTypeHandler);
    reader.skip(4);
    // Reading is limited to the bytes between the length field and the checksum.
    reader.limitAvailableBytes(frameBytes.size() - 8);

    FrameView frame;
    const std::uint8_t keyType = reader.readByte();
    if (keyType == 0) {
        frame.key = reader.readUint32();
    } else if (keyType == 1) {
        const std::size_t count = reader.readByte();
        const auto bytes = reader.readBytes(count);
        // The FrameView's key points into frameBytes, so it is valid only while those bytes live.
        const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        utf8::requireValid(text);
        frame.key = text;
    } else {
        throw VessaError(VessaError::Kind::Decode,
                         "Unsupported key type. Frame might be corrupted.");
    }
    // Nothing left after the key is what marks a deletion.
    if (reader.availableBytes() == 0)
        frame.deleted = true;
    else
        frame.value = reader.read(); // bytes left before the checksum are ignored
    return frame;
}

Frame decodeFrame(std::span<const std::uint8_t> frameBytes, const TypeRegistryImpl *registry,
                  const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    FrameView view = decodeFrameView(frameBytes, registry, unknownTypeHandler);
    Key key = std::holds_alternative<std::uint32_t>(view.key)
        ? Key(std::get<std::uint32_t>(view.key))
        : Key(std::get<std::string_view>(view.key));
    Frame frame(std::move(key), std::move(view.value), view.deleted);
    // The length comes from the slice, which checkFrame has already matched to the stored length.
    frame.length = static_cast<std::uint32_t>(frameBytes.size());
    return frame;
}

std::optional<std::uint64_t>
parseFrames(std::span<const std::uint8_t> file, const TypeRegistryImpl *registry,
            const std::function<void(Frame &&)> &onFrame,
            const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    // Returns the position of the first bad frame, or nullopt when the whole file parsed. A frame
    // whose checksum is fine but whose content fails to decode throws instead.
    std::size_t position = 0;
    while (position < file.size()) {
        const auto rest = file.subspan(position);
        const std::uint32_t length = checkFrame(rest);
        if (length == 0)
            return position;
        Frame frame = decodeFrame(rest.first(length), registry, unknownTypeHandler);
        frame.offset = static_cast<std::int64_t>(position);
        onFrame(std::move(frame));
        position += length;
    }
    return std::nullopt;
}

} // namespace vessa::frame_codec
