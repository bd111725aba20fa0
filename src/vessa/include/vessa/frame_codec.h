#pragma once

#include "vessa/binary_reader.h"
#include "vessa/binary_writer.h"
#include "vessa/frame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace vessa {

class TypeRegistryImpl;

// The frame layout of a box file (little-endian):
//   u32 L (whole frame) | u8 key type (0 int, 1 string) | u32 key, or u8 n + n UTF-8 bytes |
//   value (type id + payload; nothing for a deletion) | u32 CRC-32 of the preceding L-4 bytes
namespace frame_codec {

constexpr std::uint32_t kMinFrameLength = 8;

// CRC-32 (IEEE 802.3, as zlib computes it).
std::uint32_t crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0) noexcept;

// Appends one frame to the writer and returns its length. Throws VessaError (InvalidArgument,
// UnknownType) without leaving bytes behind when the key or value cannot be encoded.
std::uint32_t encodeFrame(BinaryWriterImpl &writer, const Frame &frame);

// The length of the intact frame at the start of `bytes` (everything up to the end of the
// file), or 0 when it is short, its length is below 8 or beyond the end, or its checksum is
// wrong.
std::uint32_t checkFrame(std::span<const std::uint8_t> bytes) noexcept;

// A decoded frame whose string key still points into the frame's bytes.
struct FrameView
{
    KeyView key;
    Value value;
    bool deleted = false;
};

// decodeFrame() without copying the key.
FrameView decodeFrameView(std::span<const std::uint8_t> frameBytes,
                          const TypeRegistryImpl *registry,
                          const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler = {});

// Decodes an intact frame of `length` bytes. Throws VessaError for undecodable content:
// "Unsupported key type. Frame might be corrupted.", "Not enough bytes available.", UTF-8
// errors and the value decoder's errors.
Frame decodeFrame(std::span<const std::uint8_t> frameBytes, const TypeRegistryImpl *registry,
                  const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler = {});

// Parses a whole box file held in memory, calling onFrame for each decoded frame (with offset
// and length set). Returns the recovery offset where parsing stopped early, or nothing when the
// whole file was read.
std::optional<std::uint64_t>
parseFrames(std::span<const std::uint8_t> file, const TypeRegistryImpl *registry,
            const std::function<void(Frame &&)> &onFrame,
            const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler = {});

} // namespace frame_codec
} // namespace vessa
