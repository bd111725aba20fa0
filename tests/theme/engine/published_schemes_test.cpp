/*
 * Compares the engine's dynamic schemes and palettes with published reference colours, bit for
 * bit. Each parameterised row names a variant, a seed, light or dark, a contrast level and a role.
 * table() spreads a list of rows into cases that share one variant and seed. scheme() builds the
 * whole ColorScheme through dynamicScheme for each case before reading the one role. A second
 * suite builds only the palettes with dynamicPalettes and checks each palette's key colour,
 * choosing the palette through a pointer to a SchemePalettes member. PrintTo overloads name each
 * case in failure output.
 */
#include "theme/engine/dynamic_scheme.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <vector>

// The scheme roles and palette key colours that the Material Color Utilities project publishes
// with its own tests (current revision of the 2021 colour rules: on-container colours at tone 30
// in light schemes, which the engine calls expressiveOnContainer; dark schemes are the same with
// and without it), one table per variant. The values are the published ones, to the bit.

namespace quillary::engine {
namespace {

using R = SchemeColor;
// These are the values for Row::dark, so table rows read as light or dark instead of bare
// booleans. kDark is the flag that scheme() turns into Brightness::dark.
constexpr bool kLight = false;
constexpr bool kDark = true;

// One expected role colour: the scheme built at this brightness and contrast level must give
// exactly argb for role.
struct Row
{
    // When true, this selects Brightness::dark in scheme(). It also makes the test run the row
    // twice, once with each expressiveOnContainer setting.
    bool dark;
    // This is passed unchanged as contrastLevel. The tables use -1, 0 and 1, and the single checks
    // use -0.5 and 0.5.
    double level;
    SchemeColor role;
    // This is the full expected colour including alpha. It is compared with EXPECT_EQ, so there is
    // no tolerance.
    Argb argb;
};

// A row tied to the variant and seed it was published for. This is the test parameter.
struct PublishedCase
{
    SchemeVariant variant;
    Argb seed;
    Row row;
};

// GoogleTest finds this overload by argument-dependent lookup. It shows the variant and role by
// name and the seed in hex. std::dec afterwards puts integer formatting back to decimal so the
// stream is not left in hex.
void PrintTo(const PublishedCase &c, std::ostream *os)
{
    *os << schemeVariantName(c.variant) << " " << std::hex << c.seed << std::dec
        << (c.row.dark ? " dark " : " light ") << c.row.level << " " << schemeColorName(c.row.role);
}

// Builds the cases for one published table.
std::vector<PublishedCase> table(SchemeVariant variant, Argb seed, std::initializer_list<Row> rows)
{
    std::vector<PublishedCase> cases;
    // Each row is copied into a case with the shared variant and seed, keeping the rows' order, so
    // parameter indices follow the table.
    for (const Row &row : rows)
        cases.push_back({variant, seed, row});
    // The vector is handed to testing::ValuesIn, which copies the cases when the suite is
    // instantiated.
    return cases;
}

// Builds a whole scheme for one case.
ColorScheme scheme(SchemeVariant variant, Argb seed, bool dark, double level, bool expressive)
{
    // Only the seed, variant, contrast level and expressiveOnContainer are set. Every other
    // DynamicSchemeOptions field keeps its default, so the tables also pin down those defaults.
    return dynamicScheme(DynamicSchemeOptions {.sourceColor = seed,
                                               .variant = variant,
                                               .contrastLevel = level,
                                               .expressiveOnContainer = expressive},
                         dark ? Brightness::dark : Brightness::light);
}

// An empty fixture that only fixes the parameter type for TEST_P and the instantiations below.
class ThemeEnginePublishedScheme : public testing::TestWithParam<PublishedCase>
{
};

// A light row needs the later on-container tones (expressiveOnContainer). The option changes
// nothing in dark schemes: a dark row must come out the same with it off, as the dark theme is
// built, and on.
TEST_P(ThemeEnginePublishedScheme, MatchesPublishedRole)
{
    // The parameter is copied once so the loop below reads a local case.
    const PublishedCase c = GetParam();
    // A dark row yields the list false, true and a light row yields just true, so a dark row is
    // checked twice and a light row once.
    const std::vector<bool> options
        = c.row.dark ? std::vector<bool> {false, true} : std::vector<bool> {true};
    // Each setting builds a fresh scheme, so the two runs of a dark row share no state.
    for (bool expressive : options) {
        const Argb argb
            = scheme(c.variant, c.seed, c.row.dark, c.row.level, expressive).color(c.row.role);
        // On a mismatch, the colour actually produced is streamed in hex, next to the setting that
        // produced it, so it can be set against the table by eye.
        EXPECT_EQ(argb, c.row.argb) << std::hex << argb << " expressiveOnContainer " << expressive;
    }
}

// Content: the primary container is the seed itself; the secondary container searches the tone
// where the secondary palette reaches its chroma; the tertiary is an analogous colour found by
// temperature; text near white sits on the near-white corner of the gamut.
INSTANTIATE_TEST_SUITE_P(ContentBlue, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::content, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF5660FF},
                                                  {kLight, 0, R::primary, 0xFF0001BB},
                                                  {kLight, 1, R::primary, 0xFF00019F},
                                                  {kLight, -1, R::primaryContainer, 0xFFD5D6FF},
                                                  {kLight, 0, R::primaryContainer, 0xFF0000FF},
                                                  {kLight, 1, R::primaryContainer, 0xFF0000F6},
                                                  {kLight, -1, R::tertiaryContainer, 0xFFFAC9FF},
                                                  {kLight, 0, R::tertiaryContainer, 0xFF81009F},
                                                  {kLight, 1, R::tertiaryContainer, 0xFF7D009A},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF5E68FF},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFFB3B7FF},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, -1, R::surface, 0xFFFBF8FF},
                                                  {kLight, 1, R::surface, 0xFFFBF8FF},
                                                  {kDark, -1, R::primary, 0xFF7C84FF},
                                                  {kDark, 0, R::primary, 0xFFBEC2FF},
                                                  {kDark, 1, R::primary, 0xFFF0EEFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF0001C9},
                                                  {kDark, 0, R::primaryContainer, 0xFF0000FF},
                                                  {kDark, 1, R::primaryContainer, 0xFFBABDFF},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF6B75FF},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFB3B7FF},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF00003D},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFFC254DE},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFF09FFF},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF1A0022},
                                                  {kDark, 0, R::surface, 0xFF12121D}})));

// Light and dark sets for a high-chroma seed at contrast 0 only, over many roles. Light
// inversePrimary equals dark primary (0xFFFFABEE). Light inverseSurface equals dark
// onInverseSurface, and dark inverseSurface equals dark onSurface. Light onSurfaceVariant and
// outlineVariant swap places in dark. Light onPrimaryContainer and onTertiaryContainer are both
// 0xFFFFFBFF, while the dark primaryContainer is the seed 0xFFFA2BEC itself. Dark secondary and
// onSecondary match dark primary and onPrimary.
INSTANTIATE_TEST_SUITE_P(ContentHighChroma, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::content, 0xFFFA2BEC,
                                                 {{kLight, 0, R::primary, 0xFFA7009E},
                                                  {kLight, 0, R::onPrimary, 0xFFFFFFFF},
                                                  {kLight, 0, R::primaryContainer, 0xFFD100C6},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFFFFFBFF},
                                                  {kLight, 0, R::secondary, 0xFF9E2D93},
                                                  {kLight, 0, R::secondaryContainer, 0xFFFF83EC},
                                                  {kLight, 0, R::onSecondaryContainer, 0xFF7C0276},
                                                  {kLight, 0, R::tertiary, 0xFFB51830},
                                                  {kLight, 0, R::tertiaryContainer, 0xFFD83546},
                                                  {kLight, 0, R::onTertiaryContainer, 0xFFFFFBFF},
                                                  {kLight, 0, R::onErrorContainer, 0xFF93000A},
                                                  {kLight, 0, R::surface, 0xFFFFF7F9},
                                                  {kLight, 0, R::onSurface, 0xFF251722},
                                                  {kLight, 0, R::onSurfaceVariant, 0xFF564050},
                                                  {kLight, 0, R::outline, 0xFF897081},
                                                  {kLight, 0, R::outlineVariant, 0xFFDCBED2},
                                                  {kLight, 0, R::inverseSurface, 0xFF3B2C37},
                                                  {kLight, 0, R::onInverseSurface, 0xFFFFEBF6},
                                                  {kLight, 0, R::inversePrimary, 0xFFFFABEE},
                                                  {kDark, 0, R::primary, 0xFFFFABEE},
                                                  {kDark, 0, R::onPrimary, 0xFF5C0057},
                                                  {kDark, 0, R::primaryContainer, 0xFFFA2BEC},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFF51004C},
                                                  {kDark, 0, R::secondary, 0xFFFFABEE},
                                                  {kDark, 0, R::onSecondary, 0xFF5C0057},
                                                  {kDark, 0, R::secondaryContainer, 0xFF840F7C},
                                                  {kDark, 0, R::onSecondaryContainer, 0xFFFF93EC},
                                                  {kDark, 0, R::tertiary, 0xFFFFB3B2},
                                                  {kDark, 0, R::onTertiary, 0xFF680014},
                                                  {kDark, 0, R::tertiaryContainer, 0xFFFF525F},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFF5B0010},
                                                  {kDark, 0, R::onErrorContainer, 0xFFFFDAD6},
                                                  {kDark, 0, R::surface, 0xFF1C0F19},
                                                  {kDark, 0, R::onSurface, 0xFFF4DCEB},
                                                  {kDark, 0, R::onSurfaceVariant, 0xFFDCBED2},
                                                  {kDark, 0, R::outline, 0xFFA4899B},
                                                  {kDark, 0, R::outlineVariant, 0xFF564050},
                                                  {kDark, 0, R::inverseSurface, 0xFFF4DCEB},
                                                  {kDark, 0, R::onInverseSurface, 0xFF3B2C37},
                                                  {kDark, 0, R::inversePrimary, 0xFFAB00A2}})));

// Uses the same blue seed as the content table. Its primary, primaryContainer, onPrimaryContainer
// and surface rows hold the same colours there at every listed contrast, so the two variants
// differ only in the tertiaryContainer and onTertiaryContainer rows.
INSTANTIATE_TEST_SUITE_P(Fidelity, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::fidelity, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF5660FF},
                                                  {kLight, 0, R::primary, 0xFF0001BB},
                                                  {kLight, 1, R::primary, 0xFF00019F},
                                                  {kLight, -1, R::primaryContainer, 0xFFD5D6FF},
                                                  {kLight, 0, R::primaryContainer, 0xFF0000FF},
                                                  {kLight, 1, R::primaryContainer, 0xFF0000F6},
                                                  {kLight, -1, R::tertiaryContainer, 0xFFFFCDC6},
                                                  {kLight, 0, R::tertiaryContainer, 0xFF9D0002},
                                                  {kLight, 1, R::tertiaryContainer, 0xFF980002},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF5E68FF},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFFB3B7FF},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::surface, 0xFFFBF8FF},
                                                  {kDark, -1, R::primary, 0xFF7C84FF},
                                                  {kDark, 0, R::primary, 0xFFBEC2FF},
                                                  {kDark, 1, R::primary, 0xFFF0EEFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF0001C9},
                                                  {kDark, 0, R::primaryContainer, 0xFF0000FF},
                                                  {kDark, 1, R::primaryContainer, 0xFFBABDFF},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF6B75FF},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFB3B7FF},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF00003D},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFFEF4635},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFFFA598},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF220000},
                                                  {kDark, 0, R::surface, 0xFF12121D}})));

// A seed whose complement is a disliked (bile) colour: the tertiary container is moved off it.
INSTANTIATE_TEST_SUITE_P(FidelityDislikedComplement, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::fidelity, 0xFF850096,
                                                 {{kLight, -1, R::tertiaryContainer, 0xFFEBD982},
                                                  {kLight, 0, R::tertiaryContainer, 0xFFBCAC5A},
                                                  {kLight, 1, R::tertiaryContainer, 0xFF544900}})));

// At contrast 0 the light primaryContainer equals the dark onPrimaryContainer (0xFFA2F4C6).
// Likewise, the light onPrimaryContainer equals the dark primaryContainer (0xFF005234), so
// container and text swap between brightnesses. At contrast 1 the light onPrimaryContainer is
// 0xFFFFFFFF.
INSTANTIATE_TEST_SUITE_P(Expressive, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::expressive, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF32835D},
                                                  {kLight, 0, R::primary, 0xFF146C48},
                                                  {kLight, 1, R::primary, 0xFF00341F},
                                                  {kLight, -1, R::primaryContainer, 0xFF99EABD},
                                                  {kLight, 0, R::primaryContainer, 0xFFA2F4C6},
                                                  {kLight, 1, R::primaryContainer, 0xFF005436},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF388862},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF005234},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::surface, 0xFFFDF7FF},
                                                  {kDark, -1, R::primary, 0xFF51A078},
                                                  {kDark, 0, R::primary, 0xFF87D7AB},
                                                  {kDark, 1, R::primary, 0xFFBBFFD7},
                                                  {kDark, -1, R::primaryContainer, 0xFF00432A},
                                                  {kDark, 0, R::primaryContainer, 0xFF005234},
                                                  {kDark, 1, R::primaryContainer, 0xFF83D3A8},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF43936C},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFA2F4C6},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF000E06},
                                                  {kDark, 0, R::surface, 0xFF14121A}})));

// At contrast 0 the light primaryContainer and secondaryContainer are both 0xFFC2E8FF, which is
// also the dark onPrimaryContainer. The light onPrimaryContainer 0xFF004D67 is both the dark
// primaryContainer and the dark secondaryContainer.
INSTANTIATE_TEST_SUITE_P(FruitSalad, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::fruitSalad, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF007EA7},
                                                  {kLight, 0, R::primary, 0xFF006688},
                                                  {kLight, 1, R::primary, 0xFF003042},
                                                  {kLight, -1, R::primaryContainer, 0xFFAAE0FF},
                                                  {kLight, 0, R::primaryContainer, 0xFFC2E8FF},
                                                  {kLight, 1, R::primaryContainer, 0xFF004F6B},
                                                  {kLight, -1, R::tertiaryContainer, 0xFFD5D6FF},
                                                  {kLight, 0, R::tertiaryContainer, 0xFFE0E0FF},
                                                  {kLight, 1, R::tertiaryContainer, 0xFF40447B},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF0083AE},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF004D67},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::secondary, 0xFF196584},
                                                  {kLight, 0, R::secondaryContainer, 0xFFC2E8FF},
                                                  {kLight, 0, R::surface, 0xFFFBF8FF},
                                                  {kDark, -1, R::primary, 0xFF1E9BCB},
                                                  {kDark, 0, R::primary, 0xFF76D1FF},
                                                  {kDark, 1, R::primary, 0xFFE0F3FF},
                                                  {kDark, -1, R::primaryContainer, 0xFF003F56},
                                                  {kDark, 0, R::primaryContainer, 0xFF004D67},
                                                  {kDark, 1, R::primaryContainer, 0xFF68CEFF},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF008EBC},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFC2E8FF},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF000D15},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFF7B7FBB},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFE0E0FF},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF00003C},
                                                  {kDark, 0, R::secondary, 0xFF8ECFF2},
                                                  {kDark, 0, R::secondaryContainer, 0xFF004D67},
                                                  {kDark, 0, R::surface, 0xFF12131C}})));

// Every listed colour has equal red, green and blue bytes although the seed is blue. For each role
// listed at both levels, contrast 0 and contrast 1 give the same colour. Light primary is
// 0xFF000000 and dark primary 0xFFFFFFFF at both levels, so only contrast -1 moves primary away
// from those ends.
INSTANTIATE_TEST_SUITE_P(Monochrome, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::monochrome, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF747474},
                                                  {kLight, 0, R::primary, 0xFF000000},
                                                  {kLight, 1, R::primary, 0xFF000000},
                                                  {kLight, -1, R::primaryContainer, 0xFFD9D9D9},
                                                  {kLight, 0, R::primaryContainer, 0xFF3B3B3B},
                                                  {kLight, 1, R::primaryContainer, 0xFF3B3B3B},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF7A7A7A},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::surface, 0xFFF9F9F9},
                                                  {kDark, -1, R::primary, 0xFF919191},
                                                  {kDark, 0, R::primary, 0xFFFFFFFF},
                                                  {kDark, 1, R::primary, 0xFFFFFFFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF3A3A3A},
                                                  {kDark, 0, R::primaryContainer, 0xFFD4D4D4},
                                                  {kDark, 1, R::primaryContainer, 0xFFD4D4D4},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF848484},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFF000000},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF000000},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFF848484},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFF000000},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF000000},
                                                  {kDark, 0, R::surface, 0xFF131313}})));

// At contrast 0 the light primaryContainer (0xFFE2E1F3) is the dark onPrimaryContainer, and the
// light onPrimaryContainer (0xFF454654) is the dark primaryContainer. Dark primary at contrast 1,
// 0xFFF0EEFF, is the same colour as in the content, fidelity, rainbow and vibrant tables.
INSTANTIATE_TEST_SUITE_P(Neutral, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::neutral, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF737383},
                                                  {kLight, 0, R::primary, 0xFF5D5D6C},
                                                  {kLight, 1, R::primary, 0xFF2B2B38},
                                                  {kLight, -1, R::primaryContainer, 0xFFD9D7E9},
                                                  {kLight, 0, R::primaryContainer, 0xFFE2E1F3},
                                                  {kLight, 1, R::primaryContainer, 0xFF484856},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF797888},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF454654},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::surface, 0xFFFCF8FA},
                                                  {kDark, -1, R::primary, 0xFF908F9F},
                                                  {kDark, 0, R::primary, 0xFFC6C5D6},
                                                  {kDark, 1, R::primary, 0xFFF0EEFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF393947},
                                                  {kDark, 0, R::primaryContainer, 0xFF454654},
                                                  {kDark, 1, R::primaryContainer, 0xFFC2C1D2},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF838393},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFE2E1F3},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF090A16},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFF828299},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFE1E0F9},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF080A1B},
                                                  {kDark, 0, R::surface, 0xFF131315}})));

// The light surface 0xFFF9F9F9 and dark surface 0xFF131313 equal the monochrome table's surfaces.
// At contrast 0 the light primaryContainer and onPrimaryContainer reappear as the dark
// onPrimaryContainer and primaryContainer. The light tertiaryContainer 0xFFFFD8EE is the dark
// onTertiaryContainer.
INSTANTIATE_TEST_SUITE_P(Rainbow, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::rainbow, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF676DC1},
                                                  {kLight, 0, R::primary, 0xFF5056A9},
                                                  {kLight, 1, R::primary, 0xFF1B2074},
                                                  {kLight, -1, R::primaryContainer, 0xFFD5D6FF},
                                                  {kLight, 0, R::primaryContainer, 0xFFE0E0FF},
                                                  {kLight, 1, R::primaryContainer, 0xFF3A4092},
                                                  {kLight, -1, R::tertiaryContainer, 0xFFFBCBE7},
                                                  {kLight, 0, R::tertiaryContainer, 0xFFFFD8EE},
                                                  {kLight, 1, R::tertiaryContainer, 0xFF613E55},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF6C72C7},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF383E8F},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::secondary, 0xFF5C5D72},
                                                  {kLight, 0, R::secondaryContainer, 0xFFE1E0F9},
                                                  {kLight, 0, R::surface, 0xFFF9F9F9},
                                                  {kDark, -1, R::primary, 0xFF8389E0},
                                                  {kDark, 0, R::primary, 0xFFBEC2FF},
                                                  {kDark, 1, R::primary, 0xFFF0EEFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF2A3082},
                                                  {kDark, 0, R::primaryContainer, 0xFF383E8F},
                                                  {kDark, 1, R::primaryContainer, 0xFFBABDFF},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF767CD2},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFE0E0FF},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF00003D},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFFA17891},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFFFD8EE},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF1B0315},
                                                  {kDark, 0, R::secondary, 0xFFC5C4DD},
                                                  {kDark, 0, R::secondaryContainer, 0xFF444559},
                                                  {kDark, 0, R::surface, 0xFF131313}})));

// Each container and its on-colour swap between light and dark at contrast 0, for primary,
// secondary and tertiary. For example, light primaryContainer 0xFFFFD7F3 is dark
// onPrimaryContainer, and light onPrimaryContainer 0xFF67355E is dark primaryContainer. Each
// inversePrimary is the other brightness's primary. onErrorContainer matches the content table for
// this seed in both brightnesses.
INSTANTIATE_TEST_SUITE_P(TonalSpotHighChroma, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::tonalSpot, 0xFFFA2BEC,
                                                 {{kLight, 0, R::primary, 0xFF814C77},
                                                  {kLight, 0, R::primaryContainer, 0xFFFFD7F3},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF67355E},
                                                  {kLight, 0, R::secondary, 0xFF6E5868},
                                                  {kLight, 0, R::secondaryContainer, 0xFFF8DAEE},
                                                  {kLight, 0, R::onSecondaryContainer, 0xFF554050},
                                                  {kLight, 0, R::tertiary, 0xFF815343},
                                                  {kLight, 0, R::tertiaryContainer, 0xFFFFDBD0},
                                                  {kLight, 0, R::onTertiaryContainer, 0xFF663C2D},
                                                  {kLight, 0, R::onErrorContainer, 0xFF93000A},
                                                  {kLight, 0, R::surface, 0xFFFFF7F9},
                                                  {kLight, 0, R::onSurface, 0xFF201A1E},
                                                  {kLight, 0, R::outline, 0xFF80747B},
                                                  {kLight, 0, R::inverseSurface, 0xFF362E33},
                                                  {kLight, 0, R::inversePrimary, 0xFFF3B2E4},
                                                  {kDark, 0, R::primary, 0xFFF3B2E4},
                                                  {kDark, 0, R::onPrimary, 0xFF4D1F47},
                                                  {kDark, 0, R::primaryContainer, 0xFF67355E},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFFFD7F3},
                                                  {kDark, 0, R::secondaryContainer, 0xFF554050},
                                                  {kDark, 0, R::onSecondaryContainer, 0xFFF8DAEE},
                                                  {kDark, 0, R::tertiaryContainer, 0xFF663C2D},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFFFDBD0},
                                                  {kDark, 0, R::onErrorContainer, 0xFFFFDAD6},
                                                  {kDark, 0, R::surface, 0xFF181216},
                                                  {kDark, 0, R::outline, 0xFF9A8D95},
                                                  {kDark, 0, R::inversePrimary, 0xFF814C77}})));

// At contrast -1 and 1, the primary, primaryContainer and onPrimaryContainer rows equal those of
// the content and fidelity tables for this seed. Only contrast 0 and the tertiary rows set vibrant
// apart. The dark primaryContainer at 0 (0xFF0000EF) is also the light onPrimaryContainer at 0.
INSTANTIATE_TEST_SUITE_P(Vibrant, ThemeEnginePublishedScheme,
                         testing::ValuesIn(table(SchemeVariant::vibrant, 0xFF0000FF,
                                                 {{kLight, -1, R::primary, 0xFF5660FF},
                                                  {kLight, 0, R::primary, 0xFF343DFF},
                                                  {kLight, 1, R::primary, 0xFF00019F},
                                                  {kLight, -1, R::primaryContainer, 0xFFD5D6FF},
                                                  {kLight, 0, R::primaryContainer, 0xFFE0E0FF},
                                                  {kLight, 1, R::primaryContainer, 0xFF0000F6},
                                                  {kLight, -1, R::onPrimaryContainer, 0xFF5E68FF},
                                                  {kLight, 0, R::onPrimaryContainer, 0xFF0000EF},
                                                  {kLight, 1, R::onPrimaryContainer, 0xFFFFFFFF},
                                                  {kLight, 0, R::surface, 0xFFFBF8FF},
                                                  {kDark, -1, R::primary, 0xFF7C84FF},
                                                  {kDark, 0, R::primary, 0xFFBEC2FF},
                                                  {kDark, 1, R::primary, 0xFFF0EEFF},
                                                  {kDark, -1, R::primaryContainer, 0xFF0001C9},
                                                  {kDark, 0, R::primaryContainer, 0xFF0000EF},
                                                  {kDark, 1, R::primaryContainer, 0xFFBABDFF},
                                                  {kDark, -1, R::onPrimaryContainer, 0xFF6B75FF},
                                                  {kDark, 0, R::onPrimaryContainer, 0xFFE0E0FF},
                                                  {kDark, 1, R::onPrimaryContainer, 0xFF00003D},
                                                  {kDark, -1, R::onTertiaryContainer, 0xFF9679AB},
                                                  {kDark, 0, R::onTertiaryContainer, 0xFFF2DAFF},
                                                  {kDark, 1, R::onTertiaryContainer, 0xFF16002A},
                                                  {kDark, 0, R::surface, 0xFF12131C}})));

// Single published checks of the dynamic colours, across variants and seeds (the content yellow
// one depends on the warmest colour being the seed itself).
INSTANTIATE_TEST_SUITE_P(
    DynamicColorValues, ThemeEnginePublishedScheme,
    testing::Values(
        PublishedCase {
            SchemeVariant::fidelity, 0xFFFF0000, {kLight, 0.5, R::onPrimaryContainer, 0xFFFFFFFF}},
        PublishedCase {
            SchemeVariant::content, 0xFF0000FF, {kLight, 0.5, R::onSecondaryContainer, 0xFFFFFFFF}},
        PublishedCase {
            SchemeVariant::content, 0xFFFFFF00, {kDark, -0.5, R::onTertiaryContainer, 0xFF959B1A}},
        PublishedCase {
            SchemeVariant::content, 0xFF0000FF, {kLight, 0, R::inverseSurface, 0xFF2F2F3B}},
        PublishedCase {
            SchemeVariant::content, 0xFFFF0000, {kLight, -0.5, R::inversePrimary, 0xFFFF422F}},
        PublishedCase {
            SchemeVariant::content, 0xFFFFFF00, {kDark, 0, R::outlineVariant, 0xFF484831}}));

// Palette key colours (the tertiary of fidelity and content is built from a colour, which is its
// key; the other palettes from a hue and a chroma, with the key at a whole tone).
struct KeyCase
{
    // Only the variant varies; the seed is fixed at 0xFF0000FF in the test body.
    SchemeVariant variant;
    // A pointer to one TonalPalette member of SchemePalettes, so one test body can check any of
    // the five palettes.
    TonalPalette SchemePalettes::*palette;
    // Used only in the printed case name; nothing checks that it matches the member pointer.
    const char *name;
    // The expected colour of the palette at its key colour's tone, compared exactly.
    Argb argb;
};

// Shows variant and palette name, which is enough to tell the cases apart since the seed never
// changes.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << schemeVariantName(c.variant) << " " << c.name;
}

// An empty fixture that only fixes the parameter type.
class ThemeEnginePublishedKeyColor : public testing::TestWithParam<KeyCase>
{
};

TEST_P(ThemeEnginePublishedKeyColor, MatchesPublishedKeyColor)
{
    const KeyCase c = GetParam();
    // Only the palettes are built, not a scheme. Brightness and contrast play no part, and every
    // option but the seed and variant keeps its default.
    const SchemePalettes palettes
        = dynamicPalettes(DynamicSchemeOptions {.sourceColor = 0xFF0000FF, .variant = c.variant});
    // The pointer-to-member is applied to the local palettes. The reference stays valid only while
    // palettes lives, which covers the rest of the test.
    const TonalPalette &palette = palettes.*(c.palette);
    // The key colour is read as HCT so that its tone can be fed back to the palette.
    const Hct key = palette.keyColor();
    // The published key-colour role: the palette at the key colour's tone.
    EXPECT_EQ(palette.tone(key.tone()), c.argb) << std::hex << palette.tone(key.tone());
}

// Short names for the member pointers so each KeyCase row fits on one line.
constexpr auto kPrimary = &SchemePalettes::primary;
constexpr auto kSecondary = &SchemePalettes::secondary;
constexpr auto kTertiary = &SchemePalettes::tertiary;
constexpr auto kNeutral = &SchemePalettes::neutral;
constexpr auto kNeutralVariant = &SchemePalettes::neutralVariant;

// Content, fidelity and vibrant share the primary key 0xFF080CFF. The content tertiary key
// 0xFF81009F equals the content table's light tertiaryContainer at contrast 0, and the fidelity
// tertiary key 0xFF9D0002 equals the fidelity table's. The monochrome primary and neutralVariant
// keys and the rainbow neutral key are all 0xFF777777.
INSTANTIATE_TEST_SUITE_P(
    BlueSeed, ThemeEnginePublishedKeyColor,
    testing::Values(
        KeyCase {SchemeVariant::content, kPrimary, "primary", 0xFF080CFF},
        KeyCase {SchemeVariant::content, kSecondary, "secondary", 0xFF656DD3},
        KeyCase {SchemeVariant::content, kTertiary, "tertiary", 0xFF81009F},
        KeyCase {SchemeVariant::content, kNeutral, "neutral", 0xFF767684},
        KeyCase {SchemeVariant::content, kNeutralVariant, "neutralVariant", 0xFF757589},
        KeyCase {SchemeVariant::fidelity, kPrimary, "primary", 0xFF080CFF},
        KeyCase {SchemeVariant::fidelity, kTertiary, "tertiary", 0xFF9D0002},
        KeyCase {SchemeVariant::expressive, kPrimary, "primary", 0xFF35855F},
        KeyCase {SchemeVariant::expressive, kSecondary, "secondary", 0xFF8C6D8C},
        KeyCase {SchemeVariant::expressive, kTertiary, "tertiary", 0xFF806EA1},
        KeyCase {SchemeVariant::expressive, kNeutral, "neutral", 0xFF79757F},
        KeyCase {SchemeVariant::expressive, kNeutralVariant, "neutralVariant", 0xFF7A7585},
        KeyCase {SchemeVariant::fruitSalad, kPrimary, "primary", 0xFF0393C3},
        KeyCase {SchemeVariant::fruitSalad, kSecondary, "secondary", 0xFF3A7E9E},
        KeyCase {SchemeVariant::fruitSalad, kTertiary, "tertiary", 0xFF6E72AC},
        KeyCase {SchemeVariant::monochrome, kPrimary, "primary", 0xFF777777},
        KeyCase {SchemeVariant::monochrome, kNeutralVariant, "neutralVariant", 0xFF777777},
        KeyCase {SchemeVariant::neutral, kPrimary, "primary", 0xFF767685},
        KeyCase {SchemeVariant::neutral, kSecondary, "secondary", 0xFF777680},
        KeyCase {SchemeVariant::neutral, kTertiary, "tertiary", 0xFF75758B},
        KeyCase {SchemeVariant::neutral, kNeutral, "neutral", 0xFF787678},
        KeyCase {SchemeVariant::rainbow, kPrimary, "primary", 0xFF696FC4},
        KeyCase {SchemeVariant::rainbow, kTertiary, "tertiary", 0xFF936B84},
        KeyCase {SchemeVariant::rainbow, kNeutral, "neutral", 0xFF777777},
        KeyCase {SchemeVariant::vibrant, kPrimary, "primary", 0xFF080CFF},
        KeyCase {SchemeVariant::vibrant, kSecondary, "secondary", 0xFF7B7296},
        KeyCase {SchemeVariant::vibrant, kTertiary, "tertiary", 0xFF886C9D},
        KeyCase {SchemeVariant::vibrant, kNeutral, "neutral", 0xFF777682},
        KeyCase {SchemeVariant::vibrant, kNeutralVariant, "neutralVariant", 0xFF767685}));

} // namespace
} // namespace quillary::engine
