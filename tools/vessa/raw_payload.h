#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <vessa/binary_reader.h>
#include <vessa/custom_value.h>

// The payload of a value whose adapter this tool does not have: its type id and the bytes up
// to the end of the frame's value.
class RawPayload final : public vessa::CustomValue
{
public:
    RawPayload(int typeId, std::vector<std::uint8_t> bytes)
        : m_typeId(typeId)
        , m_bytes(std::move(bytes))
    { }

    int typeId() const noexcept { return m_typeId; }
    const std::vector<std::uint8_t> &bytes() const noexcept { return m_bytes; }

    std::string typeName() const override { return "RawPayload"; }
    bool equals(const vessa::CustomValue &other) const override;
    // {"typeId":182,"payload":"00 00 ..."}
    std::string toString() const override;

    // Reader hook: takes what is left of the value region.
    static vessa::Value read(int typeId, vessa::BinaryReaderImpl &reader);

private:
    int m_typeId;
    std::vector<std::uint8_t> m_bytes;
};
