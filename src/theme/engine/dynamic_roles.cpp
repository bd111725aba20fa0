// The colour roles of the dynamic colour algorithm: for each role its palette, its tone for the
// brightness, the role it is drawn on and its contrast requirement, then the tone resolution.

#include "theme/engine/contrast.h"
#include "theme/engine/dislike.h"
#include "theme/engine/dynamic_scheme.h"
#include "theme/engine/hct_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quillary::engine {

namespace {

// Roles in ColorScheme member order: the 46 scheme roles, then the three older names.
enum Role : int {
// The X-macro emits one enumerator per scheme role, and kMembers below expands the same list, so
// both keep the same order.
#define QUILLARY_ENGINE_ROLE_ENUM(name) name,
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_ENUM)
#undef QUILLARY_ENGINE_ROLE_ENUM
        surfaceVariant,
    background,
    onBackground,
    // Must stay after the last role, since it sizes the rule table, the tone cache and kMembers.
    kRoleCount,
    kNone = -1,
};

enum class Pal { primary, secondary, tertiary, neutral, neutralVariant, error };
// With nearer, the pair's role a stays closer to the background in both brightnesses. With
// lighter, a is the lighter tone, so in dark schemes b becomes the nearer one.
enum class Polarity { nearer, lighter };

// Holds references to the options and palettes, so it must not outlive the arguments of the
// dynamicScheme call that builds it.
struct Context
{
    const DynamicSchemeOptions &options;
    const SchemePalettes &palettes;
    Hct source;
    bool dark;

    bool monochrome() const { return options.variant == SchemeVariant::monochrome; }
    bool fidelity() const
    {
        // Content is grouped with fidelity, so both take container tones from the source and the
        // secondary palette's chroma.
        return options.variant == SchemeVariant::fidelity
            || options.variant == SchemeVariant::content;
    }
    double level() const { return options.contrastLevel; }
    // light / dark pick
    double pick(double light, double darkTone) const { return dark ? darkTone : light; }
    const TonalPalette &palette(Pal p) const
    {
        switch (p) {
        case Pal::primary:
            return palettes.primary;
        case Pal::secondary:
            return palettes.secondary;
        case Pal::tertiary:
            return palettes.tertiary;
        case Pal::neutral:
            return palettes.neutral;
        case Pal::neutralVariant:
            return palettes.neutralVariant;
        case Pal::error:
            break;
        }
        return palettes.error;
    }
};

// delta is the smallest tone gap the two roles keep. stayTogether makes a far tone in 50..59 pull
// the near tone out of that band too, instead of the far tone jumping alone.
struct Pair
{
    Role a; // with Polarity::lighter, the lighter of the two
    Role b;
    double delta;
    Polarity polarity;
    bool stayTogether;
};

using ToneFn = double (*)(const Context &);
using BackgroundFn = Role (*)(const Context &);

// palette and tone give the base colour. background names the role to contrast with; when it is
// null, the base tone is final. secondBackground adds a second role the ratio must also hold
// against. curve gives the required ratio, and a non-null pair hands resolution to computePair.
struct RoleRule
{
    Pal palette;
    ToneFn tone;
    // Background roles avoid landing on tones 50..59 once contrast has been applied.
    bool isBackground = false;
    BackgroundFn background = nullptr;
    BackgroundFn secondBackground = nullptr;
    ContrastCurve curve {};
    const Pair *pair = nullptr;
};

// Each curve lists ratios at levels -1, 0, 0.5 and 1; kOnCurve, for example, asks 7 at standard
// and 21 at high.
constexpr ContrastCurve kMainCurve {3.0, 4.5, 7.0, 7.0};
constexpr ContrastCurve kOnCurve {4.5, 7.0, 11.0, 21.0};
constexpr ContrastCurve kContainerCurve {1.0, 1.0, 3.0, 4.5};
constexpr ContrastCurve kOnVariantCurve {3.0, 4.5, 7.0, 11.0};
// Text on the containers asks for less than text on the main colours, so that at high contrast it
// keeps some of its hue instead of turning black or white; the same in light and dark, whichever
// tone expressiveOnContainer gives it.
constexpr ContrastCurve kOnContainerCurve = kOnVariantCurve;

constexpr Pair kPrimaryPair {primaryContainer, primary, 10.0, Polarity::nearer, false};
constexpr Pair kSecondaryPair {secondaryContainer, secondary, 10.0, Polarity::nearer, false};
constexpr Pair kTertiaryPair {tertiaryContainer, tertiary, 10.0, Polarity::nearer, false};
constexpr Pair kErrorPair {errorContainer, error, 10.0, Polarity::nearer, false};
constexpr Pair kPrimaryFixedPair {primaryFixed, primaryFixedDim, 10.0, Polarity::lighter, true};
constexpr Pair kSecondaryFixedPair {secondaryFixed, secondaryFixedDim, 10.0, Polarity::lighter,
                                    true};
constexpr Pair kTertiaryFixedPair {tertiaryFixed, tertiaryFixedDim, 10.0, Polarity::lighter, true};

// Picks the surface nearest mid-tone for the brightness (24..34 in dark, 87..75 in light), so a
// ratio met against it by a foreground on the far side also holds on surfaces further out.
Role highestSurface(const Context &c)
{
    return c.dark ? surfaceBright : surfaceDim;
}

// A constant background function, so a rule names its background role at compile time.
template<Role R> Role on(const Context &)
{
    return R;
}

// Tries both directions using the clamped Unsafe results, and keeps the side the background
// prefers unless the other side reaches the ratio or contrasts more. Example: background 40 (Y
// about 11.25) at ratio 4.5 needs Y about 68, so tone about 86.5 is returned.
double foregroundTone(double bgTone, double ratio)
{
    const double lighter = lighterToneUnsafe(bgTone, ratio);
    const double darker = darkerToneUnsafe(bgTone, ratio);
    const double lighterRatio = contrastRatioOfTones(lighter, bgTone);
    const double darkerRatio = contrastRatioOfTones(darker, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // When neither side reaches the ratio and their ratios differ by under 0.1, the preferred
        // light side is kept.
        const bool negligible = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio
            && darkerRatio < ratio;
        return (lighterRatio >= ratio || lighterRatio >= darkerRatio || negligible) ? lighter
                                                                                    : darker;
    }
    return (darkerRatio >= ratio || darkerRatio >= lighterRatio) ? darker : lighter;
}

// The tone nearest `start`, walking a whole tone at a time lighter or darker, where the palette's
// hue shows its chroma. Every tone on the way is measured; the walk ends on the first tone that
// - shows at least the chroma and comes nearer to it than every tone before (so the start tone
//   ends it when it already shows the chroma),
// - or, past the start, comes within 0.4 of the chroma,
// - or, past the start, shows less chroma than a tone before (the hue's peak is behind),
// and otherwise on the last tone of the range.
double toneReachingChroma(const TonalPalette &p, double start, bool byDecreasingTone)
{
    constexpr double kCloseEnough = 0.4;
    const double wanted = p.chroma();
    const double step = byDecreasingTone ? -1.0 : 1.0;
    double highestBefore = -1.0;
    double nearestGapBefore = std::numeric_limits<double>::infinity();
    for (double tone = start;; tone += step) {
        const double shown = Hct::fromArgb(p.tone(tone)).chroma();
        const double gap = std::abs(shown - wanted);
        if (shown >= wanted && gap < nearestGapBefore)
            return tone;
        if (tone != start && (gap < kCloseEnough || shown < highestBefore))
            return tone;
        const double next = tone + step;
        if (next < 0.0 || next > 100.0)
            return tone;
        // The maximum and nearest gap include the tone just measured, so the next tone is compared
        // with every tone before it.
        highestBefore = std::max(highestBefore, shown);
        nearestGapBefore = std::min(nearestGapBefore, gap);
    }
}

double primaryContainerTone(const Context &c)
{
    // Takes the source's own tone, so in light and dark alike the container sits at the source
    // colour's lightness.
    if (c.fidelity())
        return c.source.tone();
    return c.monochrome() ? c.pick(25, 85) : c.pick(90, 30);
}

double secondaryContainerTone(const Context &c)
{
    if (c.monochrome())
        return c.pick(85, 30);
    // Starts from 90 in light schemes and walks darker, or from 30 in dark schemes and walks
    // lighter, until the secondary palette shows its chroma.
    if (c.fidelity())
        return toneReachingChroma(c.palettes.secondary, c.pick(90, 30), !c.dark);
    return c.pick(90, 30);
}

double tertiaryContainerTone(const Context &c)
{
    if (c.monochrome())
        return c.pick(49, 60);
    if (c.fidelity())
        return fixIfDisliked(c.palettes.tertiary.hct(c.source.tone())).tone();
    return c.pick(90, 30);
}

// Text on a container: tone 10 in light schemes (30 with expressiveOnContainer), 90 in dark.
double onContainerTone(const Context &c)
{
    return c.pick(c.options.expressiveOnContainer ? 30 : 10, 90);
}

// Shorthands for the rule table.
double light40dark80(const Context &c)
{
    return c.pick(40, 80);
}
double light100dark20(const Context &c)
{
    return c.pick(100, 20);
}
double light90dark30(const Context &c)
{
    return c.pick(90, 30);
}
double light10dark90(const Context &c)
{
    return c.pick(10, 90);
}
double light98dark6(const Context &c)
{
    return c.pick(98, 6);
}

double onPrimaryContainerTone(const Context &c)
{
    // Solved against the container's base tone at 4.5; the resolver then rechecks it against the
    // container's final tone, since this rule has the container as its background.
    if (c.fidelity())
        return foregroundTone(primaryContainerTone(c), 4.5);
    return c.monochrome() ? c.pick(100, 0) : onContainerTone(c);
}

double onSecondaryContainerTone(const Context &c)
{
    if (c.monochrome())
        return c.pick(10, 90);
    if (c.fidelity())
        return foregroundTone(secondaryContainerTone(c), 4.5);
    return onContainerTone(c);
}

// Monochrome keeps the error text dark on its container: tone 10 also with the later
// on-container tones.
double onErrorContainerTone(const Context &c)
{
    return c.monochrome() ? c.pick(10, 90) : onContainerTone(c);
}

double onTertiaryContainerTone(const Context &c)
{
    if (c.monochrome())
        return c.pick(100, 0);
    if (c.fidelity())
        return foregroundTone(tertiaryContainerTone(c), 4.5);
    return onContainerTone(c);
}

// Surface tones that spread apart as the contrast level rises (light curve, dark curve).
template<int L0, int L1, int L2, int L3, int D0, int D1, int D2, int D3>
double surfaceTone(const Context &c)
{
    // The template arguments are the light and dark curve points. Example: surfaceContainerHigh in
    // light is 92 at standard, 92 + (88 - 92) * 0.5 = 90 at level 0.25, and 85 at high.
    const ContrastCurve curve
        = c.dark ? ContrastCurve {D0, D1, D2, D3} : ContrastCurve {L0, L1, L2, L3};
    return curve.at(c.level());
}

template<int Standard, int Monochrome> double fixedTone(const Context &c)
{
    return c.monochrome() ? Monochrome : Standard;
}

const std::array<RoleRule, kRoleCount> &roleRules()
{
    // Built once on first use and then shared read-only; filling by index keeps each entry next to
    // its role name.
    static const std::array<RoleRule, kRoleCount> rules = [] {
        constexpr BackgroundFn hs = highestSurface;
        std::array<RoleRule, kRoleCount> r {};
        // clang-format off
        r[primary] = {Pal::primary, [](const Context &c) { return c.monochrome() ? c.pick(0, 100) : c.pick(40, 80); }, true, hs, nullptr, kMainCurve, &kPrimaryPair};
        r[onPrimary] = {Pal::primary, [](const Context &c) { return c.monochrome() ? c.pick(90, 10) : c.pick(100, 20); }, false, on<primary>, nullptr, kOnCurve};
        r[primaryContainer] = {Pal::primary, primaryContainerTone, true, hs, nullptr, kContainerCurve, &kPrimaryPair};
        r[onPrimaryContainer] = {Pal::primary, onPrimaryContainerTone, false, on<primaryContainer>, nullptr, kOnContainerCurve};
        // Drawn on inverseSurface, so it takes the tone opposite to primary's.
        r[inversePrimary] = {Pal::primary, [](const Context &c) { return c.pick(80, 40); }, false, on<inverseSurface>, nullptr, kMainCurve};

        r[secondary] = {Pal::secondary, light40dark80, true, hs, nullptr, kMainCurve, &kSecondaryPair};
        r[onSecondary] = {Pal::secondary, [](const Context &c) { return c.monochrome() ? c.pick(100, 10) : c.pick(100, 20); }, false, on<secondary>, nullptr, kOnCurve};
        r[secondaryContainer] = {Pal::secondary, secondaryContainerTone, true, hs, nullptr, kContainerCurve, &kSecondaryPair};
        r[onSecondaryContainer] = {Pal::secondary, onSecondaryContainerTone, false, on<secondaryContainer>, nullptr, kOnContainerCurve};

        r[tertiary] = {Pal::tertiary, [](const Context &c) { return c.monochrome() ? c.pick(25, 90) : c.pick(40, 80); }, true, hs, nullptr, kMainCurve, &kTertiaryPair};
        r[onTertiary] = {Pal::tertiary, [](const Context &c) { return c.monochrome() ? c.pick(90, 10) : c.pick(100, 20); }, false, on<tertiary>, nullptr, kOnCurve};
        r[tertiaryContainer] = {Pal::tertiary, tertiaryContainerTone, true, hs, nullptr, kContainerCurve, &kTertiaryPair};
        r[onTertiaryContainer] = {Pal::tertiary, onTertiaryContainerTone, false, on<tertiaryContainer>, nullptr, kOnContainerCurve};

        r[error] = {Pal::error, light40dark80, true, hs, nullptr, kMainCurve, &kErrorPair};
        r[onError] = {Pal::error, light100dark20, false, on<error>, nullptr, kOnCurve};
        r[errorContainer] = {Pal::error, light90dark30, true, hs, nullptr, kContainerCurve, &kErrorPair};
        r[onErrorContainer] = {Pal::error, onErrorContainerTone, false, on<errorContainer>, nullptr, kOnContainerCurve};

        // Fixed colours: the same in light and dark.
        r[primaryFixed] = {Pal::primary, fixedTone<90, 40>, true, hs, nullptr, kContainerCurve, &kPrimaryFixedPair};
        r[primaryFixedDim] = {Pal::primary, fixedTone<80, 30>, true, hs, nullptr, kContainerCurve, &kPrimaryFixedPair};
        // Text on fixed colours must meet the ratio on both fixed and fixedDim, so the
        // two-background branch of compute resolves it.
        r[onPrimaryFixed] = {Pal::primary, fixedTone<10, 100>, false, on<primaryFixedDim>, on<primaryFixed>, kOnCurve};
        r[onPrimaryFixedVariant] = {Pal::primary, fixedTone<30, 90>, false, on<primaryFixedDim>, on<primaryFixed>, kOnVariantCurve};
        r[secondaryFixed] = {Pal::secondary, fixedTone<90, 80>, true, hs, nullptr, kContainerCurve, &kSecondaryFixedPair};
        r[secondaryFixedDim] = {Pal::secondary, fixedTone<80, 70>, true, hs, nullptr, kContainerCurve, &kSecondaryFixedPair};
        r[onSecondaryFixed] = {Pal::secondary, fixedTone<10, 10>, false, on<secondaryFixedDim>, on<secondaryFixed>, kOnCurve};
        r[onSecondaryFixedVariant] = {Pal::secondary, fixedTone<30, 25>, false, on<secondaryFixedDim>, on<secondaryFixed>, kOnVariantCurve};
        r[tertiaryFixed] = {Pal::tertiary, fixedTone<90, 40>, true, hs, nullptr, kContainerCurve, &kTertiaryFixedPair};
        r[tertiaryFixedDim] = {Pal::tertiary, fixedTone<80, 30>, true, hs, nullptr, kContainerCurve, &kTertiaryFixedPair};
        r[onTertiaryFixed] = {Pal::tertiary, fixedTone<10, 100>, false, on<tertiaryFixedDim>, on<tertiaryFixed>, kOnCurve};
        r[onTertiaryFixedVariant] = {Pal::tertiary, fixedTone<30, 90>, false, on<tertiaryFixedDim>, on<tertiaryFixed>, kOnVariantCurve};

        // Surfaces.
        r[surface] = {Pal::neutral, light98dark6, true};
        r[surfaceDim] = {Pal::neutral, surfaceTone<87, 87, 80, 75, 6, 6, 6, 6>, true};
        r[surfaceBright] = {Pal::neutral, surfaceTone<98, 98, 98, 98, 24, 24, 29, 34>, true};
        r[surfaceContainerLowest] = {Pal::neutral, surfaceTone<100, 100, 100, 100, 4, 4, 2, 0>, true};
        r[surfaceContainerLow] = {Pal::neutral, surfaceTone<96, 96, 96, 95, 10, 10, 11, 12>, true};
        r[surfaceContainer] = {Pal::neutral, surfaceTone<94, 94, 92, 90, 12, 12, 16, 20>, true};
        r[surfaceContainerHigh] = {Pal::neutral, surfaceTone<92, 92, 88, 85, 17, 17, 21, 25>, true};
        r[surfaceContainerHighest] = {Pal::neutral, surfaceTone<90, 90, 84, 80, 22, 22, 26, 30>, true};
        // Checked against the mid-most surface, so it keeps the ratio on every lighter or darker
        // surface of the scheme.
        r[onSurface] = {Pal::neutral, light10dark90, false, hs, nullptr, kOnCurve};
        r[surfaceVariant] = {Pal::neutralVariant, light90dark30, true};
        r[onSurfaceVariant] = {Pal::neutralVariant, [](const Context &c) { return c.pick(30, 80); }, false, hs, nullptr, kOnVariantCurve};
        r[outline] = {Pal::neutralVariant, [](const Context &c) { return c.pick(50, 60); }, false, hs, nullptr, ContrastCurve{1.5, 3.0, 4.5, 7.0}};
        r[outlineVariant] = {Pal::neutralVariant, [](const Context &c) { return c.pick(80, 30); }, false, hs, nullptr, kContainerCurve};
        // Tone 0 is L* 0, so shadow and scrim are black whatever the neutral palette.
        r[shadow] = {Pal::neutral, [](const Context &) { return 0.0; }};
        r[scrim] = {Pal::neutral, [](const Context &) { return 0.0; }};
        r[inverseSurface] = {Pal::neutral, [](const Context &c) { return c.pick(20, 90); }};
        r[onInverseSurface] = {Pal::neutral, [](const Context &c) { return c.pick(95, 20); }, false, on<inverseSurface>, nullptr, kOnCurve};
        r[surfaceTint] = {Pal::primary, light40dark80, true};
        r[background] = {Pal::neutral, light98dark6, true};
        r[onBackground] = {Pal::neutral, light10dark90, false, on<background>, nullptr, ContrastCurve{3.0, 3.0, 4.5, 7.0}};
        // clang-format on
        return r;
    }();
    return rules;
}

class ToneResolver
{
public:
    explicit ToneResolver(const Context &c)
        : m_c(c)
    {
        // NaN marks an unresolved role; tone() fills entries on demand, so roles resolve in the
        // order their dependencies ask for them.
        m_tones.fill(std::numeric_limits<double>::quiet_NaN());
    }

    double tone(Role r)
    {
        // An unresolved role recomputes on every request, so the rules must not form a background
        // cycle, or the recursion never ends.
        if (std::isnan(m_tones[r]))
            m_tones[r] = compute(r);
        return m_tones[r];
    }

private:
    const RoleRule &rule(Role r) const { return roleRules()[r]; }

    ContrastCurve curve(Role r) const { return rule(r).curve; }

    double compute(Role r)
    {
        const RoleRule &s = rule(r);
        // Pair members skip the steps below; computePair resolves both members and caches the
        // partner too.
        if (s.pair)
            return computePair(r, *s.pair);
        double answer = s.tone(m_c);
        if (!s.background)
            return answer;
        const double level = m_c.level();
        const double bgTone = tone(s.background(m_c));
        const double desired = curve(r).at(level);
        // Below level 0 the tone is always re-solved, even when the base tone already meets the
        // ratio, so a reduced level can lower contrast as well as raise it.
        if (contrastRatioOfTones(bgTone, answer) < desired || level < 0.0)
            answer = foregroundTone(bgTone, desired);
        // Example: a background role solved to 55 becomes 49 if 49 still reaches the ratio against
        // its background, else 60.
        if (s.isBackground && answer >= 50.0 && answer < 60.0)
            answer = contrastRatioOfTones(49.0, bgTone) >= desired ? 49.0 : 60.0;
        if (!s.secondBackground)
            return answer;

        // On two backgrounds: meet the ratio against both.
        const double bg2 = tone(s.secondBackground(m_c));
        const double upper = std::max(bgTone, bg2);
        const double lower = std::min(bgTone, bg2);
        if (contrastRatioOfTones(upper, answer) >= desired
            && contrastRatioOfTones(lower, answer) >= desired)
            return answer;
        // The candidates are lighter than the lighter background or darker than the darker one; -1
        // means that side cannot reach the ratio.
        const double light = lighterTone(upper, desired);
        const double darkOption = darkerTone(lower, desired);
        // If either background prefers light text, lighter wins, clamped to 100 when it is out of
        // reach. Otherwise darker wins, unless only lighter is reachable, and it falls back to 0.
        if (tonePrefersLightForeground(bgTone) || tonePrefersLightForeground(bg2))
            return light < 0.0 ? 100.0 : light;
        if (light >= 0.0 && darkOption < 0.0)
            return light;
        return darkOption < 0.0 ? 0.0 : darkOption;
    }

    // A pair keeps `delta` between its tones, the nearer one closer to the background.
    double computePair(Role r, const Pair &pair)
    {
        // Example: in dark schemes the fixed pairs make the Dim role the nearer one, while primary
        // and primaryContainer keep the container nearer in both brightnesses.
        const bool aIsNearer = pair.polarity == Polarity::nearer || !m_c.dark;
        const Role nearer = aIsNearer ? pair.a : pair.b;
        const Role farther = aIsNearer ? pair.b : pair.a;
        // Sign of farther minus nearer: the farther role sits darker in light schemes and lighter
        // in dark ones.
        const double direction = m_c.dark ? 1.0 : -1.0;
        const double level = m_c.level();
        // Both members are measured against the background of the role asked for; every pair
        // member in the table has highestSurface as its background.
        const double bgTone = tone(rule(r).background(m_c));

        const double nearRatio = curve(nearer).at(level);
        const double farRatio = curve(farther).at(level);
        double nearTone = rule(nearer).tone(m_c);
        double farTone = rule(farther).tone(m_c);
        if (contrastRatioOfTones(bgTone, nearTone) < nearRatio || level < 0.0)
            nearTone = foregroundTone(bgTone, nearRatio);
        if (contrastRatioOfTones(bgTone, farTone) < farRatio || level < 0.0)
            farTone = foregroundTone(bgTone, farRatio);

        // Example: in light, near 90 and far 85 leave a gap of 5, which is below 10, so far
        // becomes 80. If far clamps at 0 or 100, near moves back to restore the gap.
        if ((farTone - nearTone) * direction < pair.delta) {
            farTone = std::clamp(nearTone + pair.delta * direction, 0.0, 100.0);
            if ((farTone - nearTone) * direction < pair.delta)
                nearTone = std::clamp(farTone - pair.delta * direction, 0.0, 100.0);
        }
        // Tones 50..59 contrast poorly with both black and white text.
        auto moveNearOutOfMiddle = [&] {
            if (direction > 0) {
                nearTone = 60.0;
                farTone = std::max(farTone, nearTone + pair.delta * direction);
            } else {
                nearTone = 49.0;
                farTone = std::min(farTone, nearTone + pair.delta * direction);
            }
        };
        // At most one band exit happens per call, and the near tone is checked first.
        if (nearTone >= 50.0 && nearTone < 60.0) {
            moveNearOutOfMiddle();
        } else if (farTone >= 50.0 && farTone < 60.0) {
            if (pair.stayTogether)
                moveNearOutOfMiddle();
            else
                farTone = direction > 0 ? 60.0 : 49.0;
        }
        // Caching both tones lets the partner's later tone() call return at once; tone() then
        // stores r's own entry again from the return value.
        m_tones[nearer] = nearTone;
        m_tones[farther] = farTone;
        return r == nearer ? nearTone : farTone;
    }

    const Context &m_c;
    std::array<double, kRoleCount> m_tones {};
};

using Member = Argb ColorScheme::*;

// Role -> ColorScheme member, in Role order.
constexpr std::array<Member, kRoleCount> kMembers = {
#define QUILLARY_ENGINE_ROLE_MEMBER(name) &ColorScheme::name,
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_MEMBER)
#undef QUILLARY_ENGINE_ROLE_MEMBER
        & ColorScheme::surfaceVariant,
    &ColorScheme::background,
    &ColorScheme::onBackground,
};

} // namespace

// One resolver serves every role, so background tones resolved once are reused across roles. Each
// role's colour is then read from its palette at the resolved tone.
ColorScheme dynamicScheme(const DynamicSchemeOptions &options, const SchemePalettes &palettes,
                          Brightness brightness)
{
    const Context context {options, palettes, Hct::fromArgb(options.sourceColor),
                           brightness == Brightness::dark};
    ToneResolver resolver(context);
    ColorScheme scheme;
    scheme.brightness = brightness;
    for (int r = 0; r < kRoleCount; ++r) {
        const Role role = Role(r);
        // The pointer-to-member stores into the ColorScheme field at the role's enum position.
        scheme.*kMembers[r] = context.palette(roleRules()[r].palette).tone(resolver.tone(role));
    }
    return scheme;
}

ColorScheme dynamicScheme(const DynamicSchemeOptions &options, Brightness brightness)
{
    // Builds the palettes on each call; dynamicSchemes builds them once when both brightnesses are
    // wanted.
    return dynamicScheme(options, dynamicPalettes(options), brightness);
}

SchemePair dynamicSchemes(const DynamicSchemeOptions &options)
{
    // The palettes depend only on the options, not on brightness, so one set serves both schemes.
    const SchemePalettes palettes = dynamicPalettes(options);
    return {dynamicScheme(options, palettes, Brightness::light),
            dynamicScheme(options, palettes, Brightness::dark)};
}

} // namespace quillary::engine
