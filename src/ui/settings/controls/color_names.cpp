/*
 * Supplies colour data for the settings choosers: fixed palettes of ten shades and up to four
 * accents, custom swatches generated from one light or dark base colour, a nearest-name lookup, an
 * exact palette-name lookup and a hex formatter. The palette swatch lists are built once, on first
 * use, and then shared; custom swatches are rebuilt on every call. The 24-bit table values carry
 * no alpha and are read as opaque colours.
 */
#include "ui/settings/controls/color_names.h"

#include <limits>

namespace ColorNames {

namespace {

// QColor::fromRgb(QRgb) ignores alpha and makes each colour opaque, so the table values need no
// alpha byte.
QList<QColor> colors(std::initializer_list<QRgb> list)
{
    QList<QColor> out;
    for (QRgb c : list)
        out << QColor::fromRgb(c);
    return out;
}

// clang-format off
struct PaletteRow { const char *name; std::initializer_list<QRgb> shades; std::initializer_list<QRgb> accents; };
// Each row lists ten shades in the order of kShadeNames and up to four accents in the order of
// kAccentNames.
const PaletteRow kPalette[] = {
    {"Red", {0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}, {0xFF8A80, 0xFF5252, 0xFF1744, 0xD50000}},
    {"Pink", {0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F}, {0xFF80AB, 0xFF4081, 0xF50057, 0xC51162}},
    {"Purple", {0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}, {0xEA80FC, 0xE040FB, 0xD500F9, 0xAA00FF}},
    {"Deep purple", {0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92}, {0xB388FF, 0x7C4DFF, 0x651FFF, 0x6200EA}},
    {"Indigo", {0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593, 0x1A237E}, {0x8C9EFF, 0x536DFE, 0x3D5AFE, 0x304FFE}},
    {"Blue", {0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1}, {0x82B1FF, 0x448AFF, 0x2979FF, 0x2962FF}},
    {"Light blue", {0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}, {0x80D8FF, 0x40C4FF, 0x00B0FF, 0x0091EA}},
    {"Cyan", {0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F, 0x006064}, {0x84FFFF, 0x18FFFF, 0x00E5FF, 0x00B8D4}},
    {"Teal", {0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C, 0x004D40}, {0xA7FFEB, 0x64FFDA, 0x1DE9B6, 0x00BFA5}},
    {"Green", {0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20}, {0xB9F6CA, 0x69F0AE, 0x00E676, 0x00C853}},
    {"Light green", {0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F, 0x33691E}, {0xCCFF90, 0xB2FF59, 0x76FF03, 0x64DD17}},
    {"Lime", {0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717}, {0xF4FF81, 0xEEFF41, 0xC6FF00, 0xAEEA00}},
    {"Yellow", {0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}, {0xFFFF8D, 0xFFFF00, 0xFFEA00, 0xFFD600}},
    {"Amber", {0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00}, {0xFFE57F, 0xFFD740, 0xFFC400, 0xFFAB00}},
    {"Orange", {0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}, {0xFFD180, 0xFFAB40, 0xFF9100, 0xFF6D00}},
    {"Deep orange", {0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315, 0xBF360C}, {0xFF9E80, 0xFF6E40, 0xFF3D00, 0xDD2C00}},
    {"Brown", {0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}, {}},
    {"Grey", {0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242, 0x212121}, {}},
    {"Blue grey", {0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F, 0x263238}, {}},
};
// Shade and accent names are looked up by position, so no palette row may hold more than 10 shades
// or 4 accents.
const char *const kShadeNames[] = {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
const char *const kAccentNames[] = {"A100", "A200", "A400", "A700"};

// Each custom entry has a light and a dark base colour; customSwatches picks one and spreads it
// into ten steps with shadesOf.
struct Custom { const char *name; QRgb light; QRgb dark; };
const Custom kCustom[] = {
    {"Purple M2 guide Prim", 0x6200EE, 0xBB86FC}, {"Purple M2 guide Sec", 0xBB86FC, 0x6200EE},
    {"Blue HiC Prim", 0x0000BA, 0xEFB7FF}, {"Blue HiC Sec", 0xB6B6FF, 0x8A61DB},
    {"Blue whale Prim", 0x023047, 0x57859D}, {"Outer space Prim", 0x1F3339, 0x486A71},
    {"Blumine Prim", 0x19647E, 0x82BACE}, {"Hippie blue Prim", 0x4C9BBA, 0x669DB3},
    {"Aqua blue Prim", 0x35A0CB, 0x5DB3D5}, {"Brand blue FB Prim", 0x3B5998, 0x8B9DC3},
    {"Brand blue IG PrimVar", 0xA8CAE6, 0x3B5998}, {"Brand blue TW Sec", 0x55ACEE, 0xA0D1F5},
    {"Ebony clay Prim", 0x202541, 0x4E597D}, {"Brand blue G Tert", 0x4285F4, 0x88B2F8},
    {"Deep blue sea Prim", 0x223A5E, 0x748BAC}, {"Deep blue sea Sec", 0x144955, 0x539EAF},
    {"Jungle Prim", 0x004E15, 0x519E67}, {"Money Prim", 0x264E36, 0x7AB893},
    {"Money Sec", 0x797B3A, 0xD5D6A8}, {"Mallard Prim", 0x2D4421, 0x808E79},
    {"Mallard PrimVar", 0xA3B58A, 0x2D4421}, {"Wasabi Prim", 0x738625, 0xC3CB77},
    {"Teal M2 guide Tert", 0x018786, 0x03DAC6}, {"Error M2 guide", 0xB00020, 0xCF6679},
    {"Error HiC", 0x790000, 0x9B374D}, {"Red Wine Prim", 0x9B1B30, 0xE4677C},
    {"Red Wine Sec", 0xA70043, 0xC87A98}, {"Rosewood Prim", 0x5C000E, 0x9C5A69},
    {"Rosewood PrimVar", 0xF4CACE, 0x5F111E}, {"Sakura Prim", 0xCE5B78, 0xEEC4D8},
    {"Sakura PrimVar", 0xE8B5CE, 0xCE5B78}, {"Sakura Sec", 0xFBAE9D, 0xF5D6C6},
    {"Mandy red Prim", 0xCD5758, 0xDA8585}, {"SanJuan Sec", 0xF98D94, 0xEBA1A6},
    {"Damask Prim", 0xC96646, 0xDA9882}, {"Damask PrimVar", 0xECC9BD, 0xC96646},
    {"Gold Prim", 0xB86914, 0xEDA85E}, {"Bahama Sec", 0xDD520F, 0xE57C4A},
    {"Shark Sec", 0xFB8122, 0xFCB075}, {"Shark Tert", 0xEA9654, 0xEFB383},
    {"Outer space Sec", 0xD2600A, 0xDB823F}, {"Blue whale Sec", 0xF86541, 0xFF6E48},
    {"Big stone Sec", 0xE59A18, 0xEBB251}, {"Blumine Sec", 0xFEB716, 0xFFD682},
};

// Named colours for the naming helper (the common web colour names).
struct Named { const char *name; QRgb rgb; };
// Read only by nearestName, which scans the whole table, so the order matters only for ties.
const Named kNamed[] = {
    {"Black", 0x000000}, {"Night", 0x0C090A}, {"Charcoal", 0x34282C}, {"Dim gray", 0x696969},
    {"Gray", 0x808080}, {"Dark gray", 0xA9A9A9}, {"Silver", 0xC0C0C0}, {"Light gray", 0xD3D3D3},
    {"Gainsboro", 0xDCDCDC}, {"White smoke", 0xF5F5F5}, {"White", 0xFFFFFF},
    {"Slate gray", 0x708090}, {"Light slate gray", 0x778899}, {"Dark slate gray", 0x2F4F4F},
    {"Maroon", 0x800000}, {"Dark red", 0x8B0000}, {"Brown", 0xA52A2A}, {"Firebrick", 0xB22222},
    {"Crimson", 0xDC143C}, {"Red", 0xFF0000}, {"Tomato", 0xFF6347}, {"Coral", 0xFF7F50},
    {"Indian red", 0xCD5C5C}, {"Light coral", 0xF08080}, {"Dark salmon", 0xE9967A},
    {"Salmon", 0xFA8072}, {"Light salmon", 0xFFA07A}, {"Orange red", 0xFF4500},
    {"Dark orange", 0xFF8C00}, {"Orange", 0xFFA500}, {"Gold", 0xFFD700},
    {"Dark goldenrod", 0xB8860B}, {"Goldenrod", 0xDAA520}, {"Pale goldenrod", 0xEEE8AA},
    {"Dark khaki", 0xBDB76B}, {"Khaki", 0xF0E68C}, {"Olive", 0x808000}, {"Yellow", 0xFFFF00},
    {"Yellow green", 0x9ACD32}, {"Dark olive green", 0x556B2F}, {"Olive drab", 0x6B8E23},
    {"Lawn green", 0x7CFC00}, {"Chartreuse", 0x7FFF00}, {"Green yellow", 0xADFF2F},
    {"Dark green", 0x006400}, {"Green", 0x008000}, {"Forest green", 0x228B22},
    {"Lime", 0x00FF00}, {"Lime green", 0x32CD32}, {"Light green", 0x90EE90},
    {"Pale green", 0x98FB98}, {"Dark sea green", 0x8FBC8F}, {"Medium spring green", 0x00FA9A},
    {"Spring green", 0x00FF7F}, {"Sea green", 0x2E8B57}, {"Medium aquamarine", 0x66CDAA},
    {"Medium sea green", 0x3CB371}, {"Light sea green", 0x20B2AA}, {"Teal", 0x008080},
    {"Dark cyan", 0x008B8B}, {"Cyan", 0x00FFFF}, {"Light cyan", 0xE0FFFF},
    {"Dark turquoise", 0x00CED1}, {"Turquoise", 0x40E0D0}, {"Medium turquoise", 0x48D1CC},
    {"Pale turquoise", 0xAFEEEE}, {"Aquamarine", 0x7FFFD4}, {"Powder blue", 0xB0E0E6},
    {"Cadet blue", 0x5F9EA0}, {"Steel blue", 0x4682B4}, {"Cornflower blue", 0x6495ED},
    {"Deep sky blue", 0x00BFFF}, {"Dodger blue", 0x1E90FF}, {"Light blue", 0xADD8E6},
    {"Sky blue", 0x87CEEB}, {"Light sky blue", 0x87CEFA}, {"Midnight blue", 0x191970},
    {"Navy", 0x000080}, {"Dark blue", 0x00008B}, {"Medium blue", 0x0000CD}, {"Blue", 0x0000FF},
    {"Royal blue", 0x4169E1}, {"Blue violet", 0x8A2BE2}, {"Indigo", 0x4B0082},
    {"Dark slate blue", 0x483D8B}, {"Slate blue", 0x6A5ACD}, {"Medium slate blue", 0x7B68EE},
    {"Medium purple", 0x9370DB}, {"Dark magenta", 0x8B008B}, {"Dark violet", 0x9400D3},
    {"Dark orchid", 0x9932CC}, {"Medium orchid", 0xBA55D3}, {"Purple", 0x800080},
    {"Thistle", 0xD8BFD8}, {"Plum", 0xDDA0DD}, {"Violet", 0xEE82EE}, {"Magenta", 0xFF00FF},
    {"Orchid", 0xDA70D6}, {"Medium violet red", 0xC71585}, {"Pale violet red", 0xDB7093},
    {"Deep pink", 0xFF1493}, {"Hot pink", 0xFF69B4}, {"Light pink", 0xFFB6C1}, {"Pink", 0xFFC0CB},
    {"Antique white", 0xFAEBD7}, {"Beige", 0xF5F5DC}, {"Bisque", 0xFFE4C4},
    {"Blanched almond", 0xFFEBCD}, {"Wheat", 0xF5DEB3}, {"Corn silk", 0xFFF8DC},
    {"Lemon chiffon", 0xFFFACD}, {"Light goldenrod yellow", 0xFAFAD2}, {"Light yellow", 0xFFFFE0},
    {"Saddle brown", 0x8B4513}, {"Sienna", 0xA0522D}, {"Chocolate", 0xD2691E},
    {"Peru", 0xCD853F}, {"Sandy brown", 0xF4A460}, {"Burly wood", 0xDEB887}, {"Tan", 0xD2B48C},
    {"Rosy brown", 0xBC8F8F}, {"Moccasin", 0xFFE4B5}, {"Navajo white", 0xFFDEAD},
    {"Peach puff", 0xFFDAB9}, {"Misty rose", 0xFFE4E1}, {"Lavender blush", 0xFFF0F5},
    {"Linen", 0xFAF0E6}, {"Old lace", 0xFDF5E6}, {"Papaya whip", 0xFFEFD5},
    {"Sea shell", 0xFFF5EE}, {"Mint cream", 0xF5FFFA}, {"Lavender", 0xE6E6FA},
    {"Alice blue", 0xF0F8FF}, {"Ghost white", 0xF8F8FF}, {"Honeydew", 0xF0FFF0},
    {"Ivory", 0xFFFFF0}, {"Azure", 0xF0FFFF}, {"Snow", 0xFFFAFA}, {"Floral white", 0xFFFAF0},
    {"Light steel blue", 0xB0C4DE}, {"Dark olive", 0x3B3C36}, {"Deep purple", 0x36013F},
};
// clang-format on

QList<Swatch> buildPrimaries()
{
    QList<Swatch> out;
    // One swatch per palette row, in table order, giving 19 swatches. The 5 is the index of each
    // list's "500" entry.
    for (const PaletteRow &row : kPalette)
        out << Swatch {QString::fromLatin1(row.name), colors(row.shades), 5};
    return out;
}

QList<Swatch> buildAccents()
{
    QList<Swatch> out;
    for (const PaletteRow &row : kPalette) {
        // Rows without accents are skipped, so Brown, Grey and Blue grey have no accent swatch.
        // The list has 16 entries, named like "Red accent", and the 1 is the index of the "A200"
        // entry.
        if (row.accents.size() > 0)
            out << Swatch {QString::fromLatin1(row.name) + QStringLiteral(" accent"),
                           colors(row.accents), 1};
    }
    return out;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Mixes each channel linearly and drops alpha: t = 0 keeps a and t = 1 gives b. Mixing pure
    // red with white at t = 0.9 gives green and blue of 0.9, about 230.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

const QList<Swatch> &materialPrimaries()
{
    // Built on the first call and kept for the rest of the program. Function-local statics are
    // initialised only once, even with several threads.
    static const QList<Swatch> list = buildPrimaries();
    return list;
}

const QList<Swatch> &materialAccents()
{
    static const QList<Swatch> list = buildAccents();
    return list;
}

QList<QColor> shadesOf(const QColor &color)
{
    // Tints toward white above the colour, shades toward black below it.
    static const double kTint[] = {0.9, 0.7, 0.5, 0.3, 0.15};
    // Five tints, the colour itself and four shades make ten entries, with the colour at index 5,
    // which matches the 5 passed in customSwatches.
    static const double kShade[] = {0.12, 0.24, 0.36, 0.48};
    QList<QColor> out;
    for (double t : kTint)
        out << mix(color, Qt::white, t);
    // QColor::rgb() is opaque, so the middle entry drops any alpha, just as the mixed entries do.
    out << QColor(color.rgb());
    for (double t : kShade)
        out << mix(color, Qt::black, t);
    return out;
}

QList<Swatch> customSwatches(bool dark)
{
    QList<Swatch> out;
    for (const Custom &c : kCustom)
        out << Swatch {QString::fromLatin1(c.name),
                       shadesOf(QColor::fromRgb(dark ? c.dark : c.light)), 5};
    return out;
}

QString nearestName(const QColor &color)
{
    const char *best = "";
    // Starting at the largest long lets the first table entry always win the first comparison.
    long bestDistance = std::numeric_limits<long>::max();
    for (const Named &n : kNamed) {
        const QColor c = QColor::fromRgb(n.rgb);
        // Weighted RGB distance: closer to how different two colours look than plain RGB.
        const long mean = (color.red() + c.red()) / 2;
        const long dr = color.red() - c.red();
        const long dg = color.green() - c.green();
        const long db = color.blue() - c.blue();
        // The shifts divide by 256 and round down, which keeps the sum in integers; the largest
        // term, 767 × 255², fits easily in a long.
        const long d = ((512 + mean) * dr * dr >> 8) + 4 * dg * dg + ((767 - mean) * db * db >> 8);
        // Strict less-than keeps the earlier table entry on a tie. Alpha plays no part in the
        // distance.
        if (d < bestDistance) {
            bestDistance = d;
            best = n.name;
        }
    }
    return QString::fromLatin1(best);
}

QString materialName(const QColor &color)
{
    // Alpha is masked off, so only the colour is compared; the match is exact, not nearest.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    // Rows are searched in table order, shades before accents, and the first exact match wins:
    // 0xF44336 gives "Red [500]" and 0xFF5252 gives "Red accent [A200]".
    for (const PaletteRow &row : kPalette) {
        int i = 0;
        for (QRgb shade : row.shades) {
            if (shade == rgb)
                return QStringLiteral("%1 [%2]").arg(QString::fromLatin1(row.name),
                                                     QString::fromLatin1(kShadeNames[i]));
            ++i;
        }
        // The index restarts so that it counts positions within the accent list.
        i = 0;
        for (QRgb accent : row.accents) {
            if (accent == rgb)
                return QStringLiteral("%1 accent [%2]")
                    .arg(QString::fromLatin1(row.name), QString::fromLatin1(kAccentNames[i]));
            ++i;
        }
    }
    // A colour that is not in any palette row returns a null QString.
    return QString();
}

QString hexCode(const QColor &color)
{
    // Opaque colours give six zero-padded hex digits; any other alpha gives eight, with alpha
    // first. Opaque red gives "#FF0000", and red at alpha 128 gives "#80FF0000".
    const QString hex = color.alpha() == 255
        ? QStringLiteral("%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        : QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0'));
    return QLatin1Char('#') + hex.toUpper();
}

} // namespace ColorNames
