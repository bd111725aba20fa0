#include "raw_payload.h"

#include <vessa/value.h>

bool RawPayload::equals(const vessa::CustomValue &other) const
{
    auto o = dynamic_cast<const RawPayload *>(&other);
    return o && o->typeId_ == typeId_ && o->bytes_ == bytes_;
}

std::string RawPayload::toString() const
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i)
            hex += ' ';
        hex += digits[bytes_[i] >> 4];
        hex += digits[bytes_[i] & 15];
    }
    return "{\"typeId\":" + std::to_string(typeId_) + ",\"payload\":\"" + hex + "\"}";
}

vessa::Value RawPayload::read(int typeId, vessa::BinaryReaderImpl &reader)
{
    return vessa::Value::of(RawPayload(typeId, reader.readByteList(reader.availableBytes())));
}
