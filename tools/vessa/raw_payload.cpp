/*
 * Keeps the type id and bytes of a value that has no adapter, so that it can be compared and
 * printed; read captures such a value from a reader.
 */
#include "raw_payload.h"

#include <vessa/value.h>

bool RawPayload::equals(const vessa::CustomValue &other) const
{
    auto o = dynamic_cast<const RawPayload *>(&other);
    return o && o->m_typeId == m_typeId && o->m_bytes == m_bytes;
}

std::string RawPayload::toString() const
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i)
            hex += ' ';
        // Each byte prints as two lowercase hex digits, high nibble first, with spaces between
        // bytes, so bytes 0x0a and 0xff give "0a ff".
        hex += digits[m_bytes[i] >> 4];
        hex += digits[m_bytes[i] & 15];
    }
    return "{\"typeId\":" + std::to_string(m_typeId) + ",\"payload\":\"" + hex + "\"}";
}

vessa::Value RawPayload::read(int typeId, vessa::BinaryReaderImpl &reader)
{
    return vessa::Value::of(RawPayload(typeId, reader.readByteList(reader.availableBytes())));
}
