#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vessa {

// A box key: an unsigned 32-bit integer or a string of at most 255 UTF-8 bytes.
// Integer keys sort before string keys; integers ascend numerically, strings by UTF-16 code units.
class Key
{
public:
    static constexpr std::size_t kMaxStringBytes = 255;

    // Throws VessaError (InvalidArgument) when the integer is outside 0..4294967295.
    template<std::integral T>
    requires(!std::same_as<T, bool>) Key(T value) // NOLINT(google-explicit-constructor)
        : m_value(checkedInt(static_cast<long long>(value), std::is_signed_v<T>,
                             static_cast<unsigned long long>(value)))
    { }
    // String keys; their length is checked when the key is written (a put fails).
    Key(const char *text)
        : m_value(std::string(text))
    { } // NOLINT
    Key(std::string text)
        : m_value(std::move(text))
    { } // NOLINT
    Key(std::string_view text)
        : m_value(std::string(text))
    { } // NOLINT

    bool isInt() const noexcept { return m_value.index() == 0; }
    bool isString() const noexcept { return m_value.index() == 1; }
    std::uint32_t intValue() const { return std::get<0>(m_value); }
    const std::string &stringValue() const { return std::get<1>(m_value); }

    // Digits for integer keys, the text itself for string keys.
    std::string toString() const;

    friend bool operator==(const Key &a, const Key &b) = default;
    friend std::strong_ordering operator<=>(const Key &a, const Key &b) noexcept;

private:
    static std::uint32_t checkedInt(long long signedValue, bool isSigned,
                                    unsigned long long unsignedValue);
    std::variant<std::uint32_t, std::string> m_value;
};

// A key as it appears in a frame, without a copy of its text.
using KeyView = std::variant<std::uint32_t, std::string_view>;

// Orders two UTF-8 strings by their UTF-16 code units (as the key order requires).
std::strong_ordering compareUtf16(std::string_view a, std::string_view b) noexcept;

} // namespace vessa
