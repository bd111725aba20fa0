#pragma once

#include "vessa/value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vessa {

class TypeRegistryImpl;

// Decodes values from a byte range. Every read past the current limit throws VessaError
// (Range) "Not enough bytes available."; malformed UTF-8 throws VessaError (Decode).
class BinaryReaderImpl
{
public:
    static constexpr int kMaxNestingDepth = 1000;

    // Decodes the payload of a type id that no adapter knows; used by inspection tools to show
    // raw payloads. Without a handler such an id is an error.
    using UnknownTypeHandler = std::function<Value(int resolvedTypeId, BinaryReaderImpl &reader)>;

    explicit BinaryReaderImpl(std::span<const std::uint8_t> bytes,
                              const TypeRegistryImpl *registry = nullptr);

    // Bytes left before the limit.
    std::size_t availableBytes() const noexcept { return m_limit - m_position; }
    // Bytes read since the start.
    std::size_t usedBytes() const noexcept { return m_position; }
    void skip(std::size_t count);
    // Restricts reading to the next `count` bytes; resetAvailableBytes() lifts it.
    void limitAvailableBytes(std::size_t count);
    void resetAvailableBytes() noexcept { m_limit = m_bytes.size(); }

    std::uint8_t readByte() { return *take(1); }
    std::uint16_t readWord();
    std::int32_t readInt32();
    std::uint32_t readUint32();
    std::int64_t readInt(); // binary64, truncated toward zero
    double readDouble();
    bool readBool(); // any non-zero byte is true
    std::string readString(); // 32-bit byte count, then UTF-8
    std::string readString(std::size_t byteCount); // the caller knows the byte count
    std::vector<std::uint8_t> readByteList();
    std::vector<std::uint8_t> readByteList(std::size_t count);
    std::vector<std::int64_t> readIntList();
    std::vector<double> readDoubleList();
    std::vector<bool> readBoolList();
    std::vector<std::string> readStringList();
    ValueList readList();
    MapEntries readMap();
    // Raw bytes without a length.
    std::span<const std::uint8_t> readBytes(std::size_t count);

    // A type id (with the 21 escape) and the payload it announces.
    Value read();

    void setUnknownTypeHandler(UnknownTypeHandler handler)
    {
        m_unknownTypeHandler = std::move(handler);
    }
    const TypeRegistryImpl *registry() const noexcept { return m_registry; }

private:
    const std::uint8_t *take(std::size_t count)
    {
        if (count > m_limit - m_position)
            notEnoughBytes();
        const std::uint8_t *p = m_bytes.data() + m_position;
        m_position += count;
        return p;
    }
    [[noreturn]] static void notEnoughBytes();
    std::uint32_t readCount(std::size_t minBytesPerElement);
    Value readValue(int depth);
    ValueList readListAt(int depth);
    MapEntries readMapAt(int depth);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_limit = 0;
    const TypeRegistryImpl *m_registry;
    UnknownTypeHandler m_unknownTypeHandler;
    int m_depth = 0;
};

using BinaryReader = BinaryReaderImpl;

} // namespace vessa
