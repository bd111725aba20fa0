#pragma once

#include "vessa/value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vessa {

class TypeRegistryImpl;

// Encodes values into a growing byte buffer (little-endian, doubles as IEEE 754 binary64).
// Adapters use the primitive writers; write(value) picks the kind and writes id and payload.
// Strings must be valid UTF-8 (VessaError InvalidArgument otherwise), so that every value
// written can be read back.
class BinaryWriterImpl
{
public:
    static constexpr std::size_t kInitialBufferSize = 4096;
    static constexpr int kMaxNestingDepth = 1000;

    explicit BinaryWriterImpl(const TypeRegistryImpl *registry = nullptr,
                              std::size_t initialCapacity = kInitialBufferSize);

    void writeByte(std::uint8_t byte);
    void writeWord(std::uint16_t value);
    void writeInt32(std::int32_t value);
    void writeUint32(std::uint32_t value);
    void writeInt(std::int64_t value); // as binary64
    void writeDouble(double value);
    void writeBool(bool value);
    void writeString(std::string_view text, bool writeByteCount = true);
    void writeByteList(std::span<const std::uint8_t> bytes, bool writeLength = true);
    void writeIntList(std::span<const std::int64_t> values, bool writeLength = true);
    void writeDoubleList(std::span<const double> values, bool writeLength = true);
    void writeBoolList(const std::vector<bool> &values, bool writeLength = true);
    void writeStringList(std::span<const std::string> values, bool writeLength = true,
                         bool writeByteCount = true);
    void writeList(std::span<const Value> values, bool writeLength = true);
    void writeMap(const MapEntries &entries, bool writeLength = true);

    // A resolved type id: one byte up to 255, else the escape byte 21 and a 16-bit id.
    void writeTypeId(int resolvedTypeId);
    // The value's type id and payload (withTypeId false: the payload only).
    void write(const Value &value, bool withTypeId = true);

    // Raw bytes, no length.
    void writeBytes(const std::uint8_t *data, std::size_t size);
    // Overwrites 4 bytes at an earlier position (frame lengths).
    void patchUint32(std::size_t position, std::uint32_t value);

    const std::uint8_t *data() const noexcept { return m_buffer.data(); }
    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_buffer.size(); }
    std::span<const std::uint8_t> bytes() const noexcept { return {m_buffer.data(), m_size}; }
    std::vector<std::uint8_t> toBytes() const;
    void clear() noexcept { m_size = 0; }
    // Drops everything after the first `size` bytes.
    void truncate(std::size_t size) noexcept;

    const TypeRegistryImpl *registry() const noexcept { return m_registry; }

private:
    std::uint8_t *reserve(std::size_t count);
    void grow(std::size_t needed);
    void writeValue(const Value &value, bool withTypeId, int depth);

    const TypeRegistryImpl *m_registry;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_size = 0;
    int m_depth = 0;
};

using BinaryWriter = BinaryWriterImpl;

} // namespace vessa
