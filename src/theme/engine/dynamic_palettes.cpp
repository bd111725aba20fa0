// Tonal palettes of the nine dynamic variants.

#include "theme/engine/dislike.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/temperature.h"

#include <algorithm>
#include <array>

namespace quillary::engine {

namespace {

// Its order gives the column index into chromaFor's table, so it must stay in step with that
// table's columns.
enum class Slot { primary, secondary, tertiary, neutral, neutralVariant };

using HueTable = std::array<double, 9>;

// Each hue table holds ascending band edges; rotatedHue gives hues from edge i up to edge i+1 the
// turn at index i of the matching rotation table.
constexpr HueTable kVibrantHues = {0, 41, 61, 101, 131, 181, 251, 301, 360};
constexpr HueTable kVibrantSecondaryRotation = {18, 15, 10, 12, 15, 18, 15, 12, 12};
constexpr HueTable kVibrantTertiaryRotation = {35, 30, 20, 25, 30, 35, 30, 25, 25};
constexpr HueTable kExpressiveHues = {0, 21, 51, 121, 151, 191, 271, 321, 360};
constexpr HueTable kExpressiveSecondaryRotation = {45, 95, 45, 20, 45, 90, 45, 45, 45};
constexpr HueTable kExpressiveTertiaryRotation = {120, 120, 20, 45, 20, 15, 20, 120, 120};

// Example: hue 50 with the vibrant tables falls in band 41..61 (index 2) and turns by 10 to 60. A
// hue of exactly 360, or one outside 0..360, matches no band and comes back unchanged.
double rotatedHue(double hue, const HueTable &hues, const HueTable &rotations)
{
    for (std::size_t i = 0; i + 1 < hues.size(); ++i) {
        if (hues[i] <= hue && hue < hues[i + 1])
            return sanitizeDegrees(hue + rotations[i]);
    }
    return hue;
}

// The chroma a variant gives a palette, from the chroma of the colour it is built from.
double chromaFor(SchemeVariant v, Slot slot, double c)
{
    // Rows are indexed by int(v) and columns by int(slot), so rows must stay in SchemeVariant's
    // declaration order and columns in Slot's.
    static constexpr double kTable[][5] = {
        {36, 16, 24, 6, 8}, // tonalSpot
        {0, 0, 0, 0, 0}, // fidelity (from the source chroma, below)
        {0, 0, 0, 0, 0}, // monochrome
        {12, 8, 16, 2, 2}, // neutral
        {200, 24, 32, 10, 12}, // vibrant
        {40, 24, 32, 8, 12}, // expressive
        {0, 0, 0, 0, 0}, // content (from the source chroma, below)
        {48, 16, 24, 0, 0}, // rainbow
        {48, 36, 36, 10, 16}, // fruitSalad
    };
    if (v == SchemeVariant::fidelity || v == SchemeVariant::content) {
        switch (slot) {
        case Slot::primary:
        case Slot::tertiary:
            return c;
        case Slot::secondary:
            // Example: chroma 80 gives max(48, 40) = 48, while chroma 40 gives max(8, 20) = 20, so
            // low-chroma sources keep half their chroma.
            return std::max(c - 32.0, c * 0.5);
        case Slot::neutral:
            return c / 8.0;
        case Slot::neutralVariant:
            return c / 8.0 + 4.0;
        }
    }
    return kTable[int(v)][int(slot)];
}

double hueFor(SchemeVariant v, Slot slot, double h)
{
    switch (v) {
    case SchemeVariant::tonalSpot:
    case SchemeVariant::rainbow:
        // Sums here are not wrapped into 0..360; for example, hue 330 becomes 390 for the tertiary
        // slot.
        return slot == Slot::tertiary ? h + 60.0 : h;
    case SchemeVariant::vibrant:
        if (slot == Slot::secondary)
            return rotatedHue(h, kVibrantHues, kVibrantSecondaryRotation);
        if (slot == Slot::tertiary)
            return rotatedHue(h, kVibrantHues, kVibrantTertiaryRotation);
        return h;
    case SchemeVariant::expressive:
        if (slot == Slot::primary)
            return h + 240.0;
        if (slot == Slot::secondary)
            return rotatedHue(h, kExpressiveHues, kExpressiveSecondaryRotation);
        if (slot == Slot::tertiary)
            return rotatedHue(h, kExpressiveHues, kExpressiveTertiaryRotation);
        return h + 15.0;
    case SchemeVariant::fruitSalad:
        return (slot == Slot::primary || slot == Slot::secondary) ? h - 50.0 : h;
    default:
        return h;
    }
}

// Fidelity and content derive the tertiary colour by temperature; the last result is kept, as
// the same source is asked for again on every rebuild.
Hct temperatureTertiary(const Hct &source, bool content)
{
    // thread_local gives each thread its own memo, keyed on the source ARGB and the content flag,
    // so a change in either recomputes it.
    thread_local struct
    {
        bool valid = false;
        Argb source = 0;
        bool content = false;
        Hct result;
    } memo;
    if (!memo.valid || memo.source != source.argb() || memo.content != content) {
        const TemperatureCache cache(source);
        // Content takes an analogous colour and fidelity takes the complement, and both pass
        // through fixIfDisliked before being stored.
        memo.result = fixIfDisliked(content ? cache.analogousStep(6) : cache.complement());
        memo.source = source.argb();
        memo.content = content;
        memo.valid = true;
    }
    return memo.result;
}

} // namespace

SchemePalettes dynamicPalettes(const DynamicSchemeOptions &options)
{
    // Variants for which isDynamic is false are built as tonalSpot.
    const SchemeVariant v = isDynamic(options.variant) ? options.variant : SchemeVariant::tonalSpot;
    const Hct source = Hct::fromArgb(options.sourceColor);
    const bool byTemperature = v == SchemeVariant::fidelity || v == SchemeVariant::content;

    // A key replaces the source's hue, but its chroma still goes through the variant's chroma
    // rule; under tonalSpot, for example, a secondary key always gets chroma 16. The primary slot
    // never takes a key.
    auto palette = [&](Slot slot, const std::optional<Argb> &key) {
        if (key) {
            const Hct k = Hct::fromArgb(*key);
            return TonalPalette::fromHueAndChroma(k.hue(), chromaFor(v, slot, k.chroma()));
        }
        // The temperature-derived colour is used as the palette's HCT directly, so its chroma
        // skips chromaFor.
        if (slot == Slot::tertiary && byTemperature)
            return TonalPalette::fromHct(temperatureTertiary(source, v == SchemeVariant::content));
        return TonalPalette::fromHueAndChroma(hueFor(v, slot, source.hue()),
                                              chromaFor(v, slot, source.chroma()));
    };

    SchemePalettes p;
    p.primary = palette(Slot::primary, std::nullopt);
    p.secondary = palette(Slot::secondary, options.secondaryKey);
    p.tertiary = palette(Slot::tertiary, options.tertiaryKey);
    p.neutral = palette(Slot::neutral, options.neutralKey);
    p.neutralVariant = palette(Slot::neutralVariant, options.neutralVariantKey);
    // The error palette does not follow the variant: a key is used with its own hue and chroma,
    // otherwise hue 25 and chroma 84.
    if (options.errorKey) {
        const Hct k = Hct::fromArgb(*options.errorKey);
        p.error = TonalPalette::fromHct(k);
    } else {
        p.error = TonalPalette::fromHueAndChroma(25.0, 84.0);
    }
    return p;
}

} // namespace quillary::engine
