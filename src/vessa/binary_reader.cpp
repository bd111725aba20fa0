/*
 * Decodes values from a byte span, moving a position forward and never reading past a limit that
 * limitAvailableBytes can pull in. Multi-byte numbers are little-endian. Each value starts with a
 * one-byte type id, or with an escape byte followed by a 16-bit id. readValue sends built-in ids
 * to typed readers, then asks the registry's adapters, then an optional unknown-type handler, and
 * throws if none applies. List, map and adapter reads run under a depth guard on m_depth, so
 * deeply nested input fails with a Decode error.
 */
#include "vessa/binary_reader.h"

#include "depth_guard.h"
#include "utf8.h"
#include "vessa/type_registry.h"
#include "vessa/vessa_error.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace vessa {

namespace {

std::string unknownTypeIdMessage(int typeId)
{
    return "Cannot read, unknown typeId: " + std::to_string(typeId)
        + ". Did you forget to register an adapter?\n"
          "This is a missing type adapter: register the adapter that declares this type id "
          "before the box is opened. If no adapter of this application ever used this type id, "
          "the box file is corrupted.";
}

} // namespace

// The limit starts at the end of the span. The registry may be null; then only built-in ids and
// the unknown-type handler can be read.
BinaryReaderImpl::BinaryReaderImpl(std::span<const std::uint8_t> bytes,
                                   const TypeRegistryImpl *registry)
    : m_bytes(bytes)
    , m_limit(bytes.size())
    , m_registry(registry)
{ }

void BinaryReaderImpl::notEnoughBytes()
{
    throw VessaError(VessaError::Kind::Range, "Not enough bytes available.");
}

void BinaryReaderImpl::skip(std::size_t count)
{
    take(count);
}

// The count is measured from the current position against the whole span; on success, reads stop
// at position + count.
void BinaryReaderImpl::limitAvailableBytes(std::size_t count)
{
    if (count > m_bytes.size() - m_position)
        notEnoughBytes();
    m_limit = m_position + count;
}

// Example: bytes 0x34 0x12 give 0x1234.
std::uint16_t BinaryReaderImpl::readWord()
{
    const std::uint8_t *p = take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t BinaryReaderImpl::readUint32()
{
    const std::uint8_t *p = take(4);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

std::int32_t BinaryReaderImpl::readInt32()
{
    return static_cast<std::int32_t>(readUint32());
}

// Eight little-endian bytes are reinterpreted as the bits of an IEEE double.
double BinaryReaderImpl::readDouble()
{
    const std::uint8_t *p = take(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= std::uint64_t(p[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

// Integers are stored as doubles. Example: -3.7 gives -3, 1e19 gives INT64_MAX, and NaN throws.
// The upper literal rounds to exactly 2^63 as a double, so any value too large to fit is caught
// before the cast.
std::int64_t BinaryReaderImpl::readInt()
{
    const double value = readDouble();
    if (!std::isfinite(value))
        throw VessaError(VessaError::Kind::Decode,
                         "Cannot read a non-finite number as an integer.");
    // Truncation toward zero, saturating at the 64-bit range.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

bool BinaryReaderImpl::readBool()
{
    return readByte() != 0;
}

std::string BinaryReaderImpl::readString()
{
    return readString(readUint32());
}

std::string BinaryReaderImpl::readString(std::size_t byteCount)
{
    // The bytes are checked as UTF-8 before they are copied into the result.
    const auto *p = reinterpret_cast<const char *>(take(byteCount));
    std::string_view text(p, byteCount);
    utf8::requireValid(text);
    return std::string(text);
}

// Returns a view into the input span that is valid only while those bytes live; readByteList
// copies instead.
std::span<const std::uint8_t> BinaryReaderImpl::readBytes(std::size_t count)
{
    return {take(count), count};
}

// Rejects a count whose elements could not fit in the available bytes even at their smallest size,
// before any reserve. The product is taken in 64 bits so it cannot overflow. Example: a count of
// 1,000,000 at 8 bytes each needs 8,000,000 available bytes.
std::uint32_t BinaryReaderImpl::readCount(std::size_t minBytesPerElement)
{
    const std::uint32_t count = readUint32();
    if (std::uint64_t(count) * minBytesPerElement > availableBytes())
        notEnoughBytes();
    return count;
}

std::vector<std::uint8_t> BinaryReaderImpl::readByteList()
{
    return readByteList(readUint32());
}

std::vector<std::uint8_t> BinaryReaderImpl::readByteList(std::size_t count)
{
    const std::uint8_t *p = take(count);
    return std::vector<std::uint8_t>(p, p + count);
}

std::vector<std::int64_t> BinaryReaderImpl::readIntList()
{
    // Minimum sizes used: 8 bytes per double-encoded integer here, 1 per bool byte, and 4 per
    // string length prefix.
    const std::uint32_t count = readCount(8);
    std::vector<std::int64_t> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(readInt());
    return out;
}

std::vector<double> BinaryReaderImpl::readDoubleList()
{
    const std::uint32_t count = readCount(8);
    std::vector<double> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(readDouble());
    return out;
}

std::vector<bool> BinaryReaderImpl::readBoolList()
{
    const std::uint32_t count = readCount(1);
    std::vector<bool> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(readBool());
    return out;
}

std::vector<std::string> BinaryReaderImpl::readStringList()
{
    const std::uint32_t count = readCount(4);
    std::vector<std::string> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(readString());
    return out;
}

ValueList BinaryReaderImpl::readList()
{
    DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::Decode);
    // Each element has at least its type id byte, hence 1 per element; a map entry has two such
    // bytes, hence readMap's 2.
    const std::uint32_t count = readCount(1);
    ValueList out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(readValue(m_depth));
    return out;
}

MapEntries BinaryReaderImpl::readMap()
{
    DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::Decode);
    const std::uint32_t count = readCount(2);
    MapEntries out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Value key = readValue(m_depth);
        Value value = readValue(m_depth);
        out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

Value BinaryReaderImpl::read()
{
    return readValue(m_depth);
}

// Depth is tracked in m_depth, so the parameter goes unused.
Value BinaryReaderImpl::readValue(int)
{
    int typeId = readByte();
    if (typeId == TypeRegistryImpl::kExtendedTypeIdEscape)
        typeId = readWord();
    switch (typeId) {
    case 0:
        return Value();
    case 1:
        return Value(readInt());
    case 2:
        return Value(readDouble());
    case 3:
        return Value(readBool());
    case 4:
        return Value(readString());
    case 5:
        return Value::bytes(readByteList());
    case 6:
        return Value::intList(readIntList());
    case 7:
        return Value::doubleList(readDoubleList());
    case 8:
        return Value::boolList(readBoolList());
    case 9:
        return Value::stringList(readStringList());
    case 10:
        return Value::list(readList());
    case 11:
        return Value::map(readMap());
    // Sets reuse the list readers, and only the type id tells them apart. Ids with no case here,
    // such as 12, go on to the adapters.
    case 13:
        return Value::intSet(readIntList());
    case 14:
        return Value::doubleSet(readDoubleList());
    case 15:
        return Value::stringSet(readStringList());
    case 19:
        return Value::set(readList());
    default:
        break;
    }
    if (const ResolvedAdapter *resolved
        = m_registry ? m_registry->findAdapterForTypeId(typeId) : nullptr) {
        // An adapter read counts as one nesting level, so adapters that read nested values stay
        // bounded.
        DepthGuard guard(m_depth, kMaxNestingDepth, VessaError::Kind::Decode);
        return resolved->adapter->read(*this);
    }
    if (m_unknownTypeHandler)
        return m_unknownTypeHandler(typeId, *this);
    throw VessaError(VessaError::Kind::UnknownTypeId, unknownTypeIdMessage(typeId));
}

} // namespace vessa
