/*
 * Encodes values into a growing buffer in the layout the reader expects: little-endian numbers,
 * one-byte type ids (an escape byte plus a 16-bit id for large ones), uint32 length prefixes, and
 * integers as 8-byte doubles. m_size counts the bytes written, while m_buffer may be longer.
 * reserve hands out space, patchUint32 rewrites earlier bytes, truncate rolls back, and toBytes
 * copies the written part. Nested lists, maps and adapter writes run under a depth guard on
 * m_depth.
 */
#include "vessa/binary_writer.h"

#include "depth_guard.h"
#include "utf8.h"
#include "vessa/type_registry.h"
#include "vessa/vessa_error.h"

#include <bit>
#include <cstring>
#include <limits>

namespace vessa {

namespace {

// Length prefixes are uint32, so counts of 4294967296 or more are rejected rather than wrapped.
std::uint32_t checkedCount(std::size_t count)
{
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Cannot write more than 4294967295 elements or bytes.");
    return static_cast<std::uint32_t>(count);
}

void requireUtf8(std::string_view text)
{
    // The error reports the offset of the first invalid byte.
    if (auto bad = utf8::findInvalid(text))
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Cannot write a string that is not valid UTF-8 (at offset "
                             + std::to_string(*bad) + ").");
}

} // namespace

// The buffer starts with initialCapacity bytes of room while m_size is 0.
BinaryWriterImpl::BinaryWriterImpl(const TypeRegistryImpl *registry, std::size_t initialCapacity)
    : m_registry(registry)
    , m_buffer(initialCapacity)
{ }

// Examples: needed 4 gives bit_ceil(7) = 8, needed 5 gives bit_ceil(9) = 16, and needed 8 gives
// 16. The new size is at least needed and below four times needed. reserve calls this only with
// needed of at least 1, so needed*2-1 does not wrap.
void BinaryWriterImpl::grow(std::size_t needed)
{
    // The smallest power of two not below twice the needed size minus one.
    const std::size_t capacity = std::bit_ceil(needed * 2 - 1);
    m_buffer.resize(capacity);
}

// Returns a pointer to count bytes at the old end and counts them as written. The pointer is valid
// only until the next reserve, because resize may reallocate.
std::uint8_t *BinaryWriterImpl::reserve(std::size_t count)
{
    const std::size_t needed = m_size + count;
    if (needed > m_buffer.size())
        grow(needed);
    std::uint8_t *out = m_buffer.data() + m_size;
    m_size = needed;
    return out;
}

void BinaryWriterImpl::writeByte(std::uint8_t byte)
{
    *reserve(1) = byte;
}

void BinaryWriterImpl::writeWord(std::uint16_t value)
{
    std::uint8_t *out = reserve(2);
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

void BinaryWriterImpl::writeUint32(std::uint32_t value)
{
    std::uint8_t *out = reserve(4);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void BinaryWriterImpl::writeInt32(std::int32_t value)
{
    writeUint32(static_cast<std::uint32_t>(value));
}

void BinaryWriterImpl::writeDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::uint8_t *out = reserve(8);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void BinaryWriterImpl::writeInt(std::int64_t value)
{
    writeDouble(static_cast<double>(value));
}

void BinaryWriterImpl::writeBool(bool value)
{
    writeByte(value ? 1 : 0);
}

void BinaryWriterImpl::writeString(std::string_view text, bool writeByteCount)
{
    // Validation comes before any byte is written, so an invalid string leaves the buffer
    // unchanged.
    requireUtf8(text);
    // With writeByteCount false, only the raw bytes are written; the reader then needs the length
    // from elsewhere, as with readString(byteCount).
    if (writeByteCount)
        writeUint32(checkedCount(text.size()));
    writeBytes(reinterpret_cast<const std::uint8_t *>(text.data()), text.size());
}

void BinaryWriterImpl::writeBytes(const std::uint8_t *data, std::size_t size)
{
    // Empty input writes nothing and reserves nothing.
    if (size == 0)
        return;
    std::memcpy(reserve(size), data, size);
}

void BinaryWriterImpl::writeByteList(std::span<const std::uint8_t> bytes, bool writeLength)
{
    if (writeLength)
        writeUint32(checkedCount(bytes.size()));
    writeBytes(bytes.data(), bytes.size());
}

void BinaryWriterImpl::writeIntList(std::span<const std::int64_t> values, bool writeLength)
{
    // As in the other list writers, writeLength false leaves out the count prefix.
    if (writeLength)
        writeUint32(checkedCount(values.size()));
    for (auto v : values)
        writeInt(v);
}

void BinaryWriterImpl::writeDoubleList(std::span<const double> values, bool writeLength)
{
    if (writeLength)
        writeUint32(checkedCount(values.size()));
    for (auto v : values)
        writeDouble(v);
}

void BinaryWriterImpl::writeBoolList(const std::vector<bool> &values, bool writeLength)
{
    if (writeLength)
        writeUint32(checkedCount(values.size()));
    for (bool v : values)
        writeBool(v);
}

void BinaryWriterImpl::writeStringList(std::span<const std::string> values, bool writeLength,
                                       bool writeByteCount)
{
    if (writeLength)
        writeUint32(checkedCount(values.size()));
    for (const auto &v : values)
        writeString(v, writeByteCount);
}

void BinaryWriterImpl::writeList(std::span<const Value> values, bool writeLength)
{
    DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::InvalidArgument);
    if (writeLength)
        writeUint32(checkedCount(values.size()));
    // Elements always carry their type ids, which matches the per-element readValue on the reading
    // side.
    for (const auto &v : values)
        writeValue(v, true, m_depth);
}

void BinaryWriterImpl::writeMap(const MapEntries &entries, bool writeLength)
{
    DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::InvalidArgument);
    if (writeLength)
        writeUint32(checkedCount(entries.size()));
    for (const auto &[key, value] : entries) {
        writeValue(key, true, m_depth);
        writeValue(value, true, m_depth);
    }
}

void BinaryWriterImpl::writeTypeId(int resolvedTypeId)
{
    // Negative ids and ids above kMaxExtendedTypeId throw. Ids up to kMaxTypeId take one byte;
    // larger ones take the escape byte plus a little-endian word, the form readValue decodes.
    if (resolvedTypeId < 0 || resolvedTypeId > TypeRegistryImpl::kMaxExtendedTypeId)
        throw VessaError(VessaError::Kind::InvalidTypeId,
                         "TypeId " + std::to_string(resolvedTypeId) + " cannot be written.");
    if (resolvedTypeId <= TypeRegistryImpl::kMaxTypeId) {
        writeByte(static_cast<std::uint8_t>(resolvedTypeId));
    } else {
        writeByte(TypeRegistryImpl::kExtendedTypeIdEscape);
        writeWord(static_cast<std::uint16_t>(resolvedTypeId));
    }
}

void BinaryWriterImpl::write(const Value &value, bool withTypeId)
{
    writeValue(value, withTypeId, m_depth);
}

void BinaryWriterImpl::writeValue(const Value &value, bool withTypeId, int)
{
    // The type id is written only when withTypeId is set; nested values always pass true.
    auto id = [&](std::uint8_t typeId) {
        if (withTypeId)
            writeByte(typeId);
    };
    switch (value.kind()) {
    case ValueKind::Null:
        id(0);
        return;
    case ValueKind::Int:
        id(1);
        writeInt(value.intValue());
        return;
    case ValueKind::Double:
        id(2);
        writeDouble(value.doubleValue());
        return;
    case ValueKind::Bool:
        id(3);
        writeBool(value.boolValue());
        return;
    case ValueKind::String:
        id(4);
        writeString(value.stringValue());
        return;
    case ValueKind::Bytes:
        id(5);
        writeByteList(value.bytesValue());
        return;
    case ValueKind::IntList:
        id(6);
        writeIntList(value.intList());
        return;
    case ValueKind::DoubleList:
        id(7);
        writeDoubleList(value.doubleList());
        return;
    case ValueKind::BoolList:
        id(8);
        writeBoolList(value.boolList());
        return;
    case ValueKind::StringList:
        id(9);
        writeStringList(value.stringList());
        return;
    case ValueKind::List:
        id(10);
        writeList(value.list());
        return;
    case ValueKind::Map:
        id(11);
        writeMap(value.mapEntries());
        return;
    // Sets reuse the list encoders, and only ids 13, 14, 15 and 19 tell them apart from lists, as
    // the reader expects.
    case ValueKind::IntSet:
        id(13);
        writeIntList(value.intList());
        return;
    case ValueKind::DoubleSet:
        id(14);
        writeDoubleList(value.doubleList());
        return;
    case ValueKind::StringSet:
        id(15);
        writeStringList(value.stringList());
        return;
    case ValueKind::Set:
        id(19);
        writeList(value.list());
        return;
    case ValueKind::Custom:
        break;
    }
    // Custom values need an adapter from the registry; a null registry or a missing adapter throws
    // UnknownType. The adapter's id goes through writeTypeId, so it may be written in the extended
    // form.
    const ResolvedAdapter *resolved = m_registry ? m_registry->findAdapterForValue(value) : nullptr;
    if (!resolved)
        throw VessaError(VessaError::Kind::UnknownType,
                         "Cannot write, unknown type: " + value.customValue()->typeName()
                             + ". Did you forget to register an adapter?");
    if (withTypeId)
        writeTypeId(resolved->typeId);
    // An adapter write counts as one nesting level.
    DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::InvalidArgument);
    resolved->adapter->write(*this, value);
}

// Overwrites four already written bytes in little-endian order, for example a placeholder count.
// The caller must pass a position whose four bytes lie within m_size.
void BinaryWriterImpl::patchUint32(std::size_t position, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_buffer[position + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> BinaryWriterImpl::toBytes() const
{
    // Copies only the written part, not the spare room.
    return {m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_size)};
}

void BinaryWriterImpl::truncate(std::size_t size) noexcept
{
    // Only shrinks; the buffer keeps its room, so later writes reuse it.
    if (size < m_size)
        m_size = size;
}

} // namespace vessa
