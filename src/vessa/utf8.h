#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vessa::utf8 {

// Offset of the first byte that makes `text` malformed UTF-8 (overlong forms, surrogates and
// code points above U+10FFFF are malformed), or nothing when it is well formed.
std::optional<std::size_t> findInvalid(std::string_view text) noexcept;

// Throws VessaError (Decode) naming the offset of the malformed byte.
void requireValidSlow(std::string_view text);
inline void requireValid(std::string_view text)
{
    // Short ASCII texts (most keys) need no decoding.
    std::uint8_t any = 0;
    if (text.size() <= 32) {
        for (char c : text)
            any |= static_cast<std::uint8_t>(c);
        if (any < 0x80)
            return;
    }
    requireValidSlow(text);
}

// Decodes the code point starting at `position` of well-formed text and advances `position`.
char32_t decode(std::string_view text, std::size_t &position) noexcept;

void append(std::string &out, char32_t codePoint);

} // namespace vessa::utf8
