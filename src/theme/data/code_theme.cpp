/*
 * Holds fixed light and dark colour tables for the code and topic theme extensions, and turns them
 * into ThemeColor arrays. The arrays are either unchanged, harmonised toward a source colour, or
 * blended between two themes. The three templates share one loop over the table length N, so each
 * extension's array size follows its kColorCount.
 */
#include "theme/data/code_theme.h"

#include "theme/engine/blend.h"
#include "theme/engine/harmonize.h"

namespace quillary {

namespace {

// Light and dark tables pair up by position; base and harmonized each pick one whole table by
// brightness.
constexpr std::array<std::uint32_t, CodeTheme::kColorCount> kCodeLight {
    0xFF092249, 0xFF1565C0, 0xFF446736, 0xFF9C27B0, 0xFF43A047, 0xFF081936, 0xFF6607C5, 0xFF795548};
constexpr std::array<std::uint32_t, CodeTheme::kColorCount> kCodeDark {
    0xFFEEEED6, 0xFFB4CDA8, 0xFF90C07A, 0xFF5BAAE8, 0xFFD3A384, 0xFFEAE9D4, 0xFF39C8B0, 0xFFB9A1DC};
constexpr std::array<std::uint32_t, TopicTheme::kColorCount> kTopicLight {
    0xFF262654, 0xFF910CAD, 0xFF035A9F, 0xFFAF0000, 0xFFDC6E04,
    0xFF00A8A4, 0xFF0A9811, 0xFF1A5901, 0xFF031E79};
constexpr std::array<std::uint32_t, TopicTheme::kColorCount> kTopicDark {
    0xFFDBDBFC, 0xFFE9B2F6, 0xFF6FB1E7, 0xFFF18E8E, 0xFFECA359,
    0xFF7ED5D1, 0xFF83C588, 0xFF419D73, 0xFF7583B6};

// Plain conversion, used when no harmonising source is wanted.
template<std::size_t N>
std::array<ThemeColor, N> colorsOf(const std::array<std::uint32_t, N> &values)
{
    std::array<ThemeColor, N> out {};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = values[i];
    return out;
}

template<std::size_t N>
std::array<ThemeColor, N> harmonizedColors(const std::array<std::uint32_t, N> &values,
                                           ThemeColor source)
{
    std::array<ThemeColor, N> out {};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = engine::harmonize(values[i], source.argb);
    return out;
}

// Entry i blends a[i] with b[i]; both arrays have the same length N.
template<std::size_t N>
std::array<ThemeColor, N> lerpColors(const std::array<ThemeColor, N> &a,
                                     const std::array<ThemeColor, N> &b, double t)
{
    std::array<ThemeColor, N> out {};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = engine::lerpArgb(a[i].argb, b[i].argb, t);
    return out;
}

} // namespace

CodeTheme CodeTheme::base(Brightness brightness)
{
    // Any brightness other than light uses the dark table.
    return {colorsOf(brightness == Brightness::light ? kCodeLight : kCodeDark)};
}

CodeTheme CodeTheme::harmonized(ThemeColor source, Brightness brightness)
{
    return {harmonizedColors(brightness == Brightness::light ? kCodeLight : kCodeDark, source)};
}

CodeTheme CodeTheme::lerp(const CodeTheme &other, double t) const
{
    // This theme is the start of the blend and other is its end.
    return {lerpColors(colors, other.colors, t)};
}

TopicTheme TopicTheme::base(Brightness brightness)
{
    return {colorsOf(brightness == Brightness::light ? kTopicLight : kTopicDark)};
}

TopicTheme TopicTheme::harmonized(ThemeColor source, Brightness brightness)
{
    // Harmonises from the raw table, never from a previously harmonised theme.
    return {harmonizedColors(brightness == Brightness::light ? kTopicLight : kTopicDark, source)};
}

TopicTheme TopicTheme::lerp(const TopicTheme &other, double t) const
{
    return {lerpColors(colors, other.colors, t)};
}

} // namespace quillary
