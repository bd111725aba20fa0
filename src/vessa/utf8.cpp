/*
 * Checks, decodes and encodes UTF-8 one code point at a time. findInvalid first ORs all bytes
 * together so that pure ASCII returns without a per-character walk, then checks the lead and
 * continuation bytes of each multi-byte sequence. requireValidSlow turns the offset it reports
 * into a Decode error. decode assumes the text has already passed that check, and append writes
 * the matching encoding.
 */
#include "utf8.h"

#include "vessa/vessa_error.h"

#include <cstring>
#include <string>

namespace vessa::utf8 {

std::optional<std::size_t> findInvalid(std::string_view text) noexcept
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    const std::size_t size = text.size();
    // Plain ASCII, the common case for keys, in one pass over 8-byte words.
    std::uint64_t any = 0;
    std::size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + k, 8);
        any |= word;
    }
    for (; k < size; ++k)
        any |= bytes[k];
    // The 8-byte OR above only tells whether any byte has its top bit set; if one does, the whole
    // text goes through the full check below.
    if ((any & 0x8080808080808080ull) == 0)
        return std::nullopt;
    std::size_t i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time.
        while (i + 8 <= size) {
            std::uint64_t chunk = 0;
            for (int k = 0; k < 8; ++k)
                chunk |= std::uint64_t(bytes[i + k]) << (8 * k);
            if (chunk & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t count;
        std::uint8_t low = 0x80, high = 0xBF;
        // Limits on the first continuation byte reject overlong forms (after E0 it must be at
        // least A0, after F0 at least 90), surrogates (after ED at most 9F) and code points past
        // U+10FFFF (after F4 at most 8F). C0, C1, bare continuation bytes and F5 upward fail at
        // once.
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        for (std::size_t k = 1; k <= count; ++k) {
            // A sequence cut off by the end of the text reports the lead's offset, while a bad
            // continuation byte reports its own offset: E0 80 80 fails at offset 1 because 80 is
            // below A0.
            if (i + k >= size)
                return i;
            const std::uint8_t b = bytes[i + k];
            const std::uint8_t lo = k == 1 ? low : 0x80;
            const std::uint8_t hi = k == 1 ? high : 0xBF;
            if (b < lo || b > hi)
                return i + k;
        }
        i += count + 1;
    }
    return std::nullopt;
}

void requireValidSlow(std::string_view text)
{
    if (auto bad = findInvalid(text))
        throw VessaError(VessaError::Kind::Decode,
                         "Invalid UTF-8 data (at offset " + std::to_string(*bad) + ").");
}

char32_t decode(std::string_view text, std::size_t &position) noexcept
{
    const auto b0 = static_cast<std::uint8_t>(text[position]);
    if (b0 < 0x80) {
        ++position;
        return b0;
    }
    // The lead mask keeps 5, 4 or 3 payload bits. For C3 A9 the lead gives 03 and the tail gives
    // 29, so cp = (03 << 6) | 29 = U+00E9.
    int count = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    char32_t cp = b0 & (0x3F >> count);
    for (int k = 1; k <= count && position + k < text.size(); ++k)
        cp = (cp << 6) | (static_cast<std::uint8_t>(text[position + k]) & 0x3F);
    position += count + 1;
    return cp;
}

void append(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace vessa::utf8
