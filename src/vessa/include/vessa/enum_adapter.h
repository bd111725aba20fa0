#pragma once

#include "vessa/type_adapter.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vessa {

// Stores an enumeration as its position in a choice list, written as an integer (binary64).
// The enum's underlying values must be the positions 0..n-1 of `names`.
// A null-safe adapter reads a position outside the list as null; otherwise such a position is
// a decoding error.
template<typename E>
requires std::is_enum_v<E>
class EnumAdapter : public TypedAdapter<E>
{
public:
    EnumAdapter(int typeId, std::vector<std::string> names, bool nullSafe)
        : m_typeId(typeId)
        , m_names(std::move(names))
        , m_nullSafe(nullSafe)
    { }

    int typeId() const override { return m_typeId; }
    const std::vector<std::string> &names() const noexcept { return m_names; }
    bool isNullSafe() const noexcept { return m_nullSafe; }

    Value read(BinaryReaderImpl &reader) const override
    {
        const std::int64_t position = reader.readInt();
        if (position >= 0 && position < static_cast<std::int64_t>(m_names.size()))
            return Value::of<E>(static_cast<E>(position));
        if (m_nullSafe)
            return Value();
        throw VessaError(VessaError::Kind::Decode,
                         "Stored position " + std::to_string(position)
                             + " is not a choice of the adapter for typeId "
                             + std::to_string(m_typeId) + ".");
    }

    std::string describe(const Value &value) const override
    {
        const E *choice = value.as<E>();
        if (!choice)
            return TypeAdapter::describe(value);
        const auto position = static_cast<std::size_t>(*choice);
        return position < m_names.size() ? "\"" + m_names[position] + "\""
                                         : std::to_string(position);
    }

protected:
    E readValue(BinaryReaderImpl &reader) const override
    {
        return static_cast<E>(reader.readInt());
    }
    void writeValue(BinaryWriterImpl &writer, const E &value) const override
    {
        writer.writeInt(static_cast<std::int64_t>(value));
    }

private:
    int m_typeId;
    std::vector<std::string> m_names;
    bool m_nullSafe;
};

} // namespace vessa
