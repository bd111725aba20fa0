#include "vessa/key.h"

#include "utf8.h"
#include "vessa/vessa_error.h"

#include <cstring>
#include <limits>

namespace vessa {

namespace {

// Rank of a code point in UTF-16 code-unit order: the BMP above the surrogates (U+E000 to
// U+FFFF) sorts after every supplementary code point, which UTF-16 writes as surrogate pairs.
std::uint32_t utf16Rank(char32_t cp) noexcept
{
    return (cp >= 0xE000 && cp <= 0xFFFF) ? cp + 0x100000 : cp;
}

std::size_t codePointStart(std::string_view text, std::size_t i) noexcept
{
    while (i > 0 && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

} // namespace

std::strong_ordering compareUtf16(std::string_view a, std::string_view b) noexcept
{
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    if (common > 0) {
        const int c = std::memcmp(a.data(), b.data(), common);
        if (c == 0)
            return a.size() <=> b.size();
        while (a[i] == b[i])
            ++i;
    } else {
        return a.size() <=> b.size();
    }
    const auto ba = static_cast<std::uint8_t>(a[i]);
    const auto bb = static_cast<std::uint8_t>(b[i]);
    if (ba < 0x80 && bb < 0x80)
        return ba <=> bb;
    // Both differ inside a multi-byte sequence (or ASCII against a lead byte): compare the
    // whole code points they start at, which begin at the same offset in both strings.
    std::size_t start = codePointStart(a, i);
    std::size_t pa = start, pb = start;
    const char32_t ca = utf8::decode(a, pa);
    const char32_t cb = utf8::decode(b, pb);
    return utf16Rank(ca) <=> utf16Rank(cb);
}

std::strong_ordering operator<=>(const Key &a, const Key &b) noexcept
{
    if (a.m_value.index() != b.m_value.index())
        return a.m_value.index() <=> b.m_value.index();
    if (a.isInt())
        return a.intValue() <=> b.intValue();
    return compareUtf16(a.stringValue(), b.stringValue());
}

std::string Key::toString() const
{
    return isInt() ? std::to_string(intValue()) : stringValue();
}

std::uint32_t Key::checkedInt(long long signedValue, bool isSigned,
                              unsigned long long unsignedValue)
{
    if ((isSigned && signedValue < 0) || unsignedValue > std::numeric_limits<std::uint32_t>::max())
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Integer keys must be in the range 0 - 4294967295.");
    return static_cast<std::uint32_t>(unsignedValue);
}

} // namespace vessa
