/*
 * Holds the built-in colour schemes as constexpr tables and answers lookups by FlexScheme. kNames
 * and kSchemes are both indexed by an enumerator's value: kNames gives each enumerator's
 * identifier and ends with "custom", while kSchemes gives each built-in scheme's display name,
 * description and light and dark colour sets. kDefaultCustom lies outside kSchemes and serves the
 * custom enumerator. flexSchemeAt turns an integer position into an enumerator after a range
 * check, and flexSchemeName and predefinedScheme then index the tables with it directly. The
 * tables have static storage, so every returned reference and string_view stays valid for the
 * whole run.
 */
#include "theme/engine/predefined_schemes.h"

#include <array>

namespace quillary::engine {

namespace {

// Light and dark colour sets of the predefined schemes, in FlexScheme order. Members: primary,
// primary container, secondary, secondary container, tertiary, tertiary container, primary /
// secondary / tertiary reference, app bar, error, error container, swap on Material 3.
// The Material 2 baselines, the Material 3 baseline and the shadcn primaries are the published
// colours; the others were picked true to each name, their containers and dark colours taken
// from the HCT tonal palette of each colour (light: tones 40 and 90; dark: 80 and 30), and the
// "...M3" schemes are the Material 3 seeding of the Material 2 colour of their name.
// clang-format off
constexpr std::array<SchemeDescription, kPredefinedSchemeCount> kSchemes = {{
    {"Material default", "Material 2 baseline colours: deep purple and teal",
     {0xFF6200EE, 0xFFBB86FC, 0xFF03DAC6, 0xFFA4F4E7, 0xFF018786, 0xFFA4F4E7, {}, {}, {}, 0xFF6200EE, 0xFFB00020, 0xFFFCD8DF, false},
     {0xFFBB86FC, 0xFF6200EE, 0xFF03DAC6, 0xFF005047, 0xFF03DAC6, 0xFF003E3E, {}, {}, {}, 0xFF1E1E1E, 0xFFCF6679, 0xFFB1384E, false}}, // material
    {"Material high contrast", "Material 2 high contrast baseline: ultramarine and aqua",
     {0xFF0000BA, 0xFF87B9FF, 0xFF66FFF9, 0xFFCCF3FF, 0xFF018786, 0xFFA4F4E7, {}, {}, {}, 0xFF0000BA, 0xFF790000, 0xFFF8D8D8, false},
     {0xFFEFB7FF, 0xFFBE9EFF, 0xFF66FFF9, 0xFF005E5E, 0xFF66FFF9, 0xFF005E5E, {}, {}, {}, 0xFF1E1E1E, 0xFF9B374D, 0xFF670019, false}}, // materialHc
    {"Blue delight", "Blues of the sea and the sky",
     {0xFF1565C0, 0xFFD6E3FF, 0xFF0288D1, 0xFFCEE5FF, 0xFF006A62, 0xFF84F5E8, {}, {}, {}, 0xFFCEE5FF, {}, {}, false},
     {0xFFA9C7FF, 0xFF00468C, 0xFF96CCFF, 0xFF004A75, 0xFF66D9CC, 0xFF005049, 0xFF1565C0, 0xFF0288D1, 0xFF006A62, 0xFF004A75, {}, {}, false}}, // blue
    {"Indigo nights", "Indigo with a violet accent",
     {0xFF303F9F, 0xFFDFE0FF, 0xFF5C6BC0, 0xFFDEE0FF, 0xFF8E24AA, 0xFFFDD6FF, {}, {}, {}, 0xFFDEE0FF, {}, {}, false},
     {0xFFBBC3FF, 0xFF2D3C9C, 0xFFBAC3FF, 0xFF2F3F92, 0xFFF3AEFF, 0xFF790096, 0xFF303F9F, 0xFF5C6BC0, 0xFF8E24AA, 0xFF2F3F92, {}, {}, false}}, // indigo
    {"Hippie blue", "Muted teal blue with warm taupe",
     {0xFF3B7C91, 0xFFB6EBFF, 0xFF8C6E5D, 0xFFFFDBC8, 0xFF6E7FB3, 0xFFDBE1FF, {}, {}, {}, 0xFFFFDBC8, {}, {}, false},
     {0xFF91D0E7, 0xFF004E60, 0xFFE4BFAB, 0xFF5B4132, 0xFFB4C5FD, 0xFF344575, 0xFF3B7C91, 0xFF8C6E5D, 0xFF6E7FB3, 0xFF5B4132, {}, {}, false}}, // hippieBlue
    {"Aqua blue", "Clear aqua with a lavender accent",
     {0xFF00677D, 0xFFB3EBFF, 0xFF00677D, 0xFFB2EBFF, 0xFF555A8E, 0xFFDFE0FF, {}, {}, {}, 0xFFB2EBFF, {}, {}, false},
     {0xFF5AD5F9, 0xFF004E5F, 0xFF85D1EA, 0xFF004E5E, 0xFFBDC2FE, 0xFF3D4275, 0xFF00677D, 0xFF00677D, 0xFF555A8E, 0xFF004E5E, {}, {}, false}}, // aquaBlue
    {"Brand blues", "Confident corporate blues",
     {0xFF1D4BB5, 0xFFDBE1FF, 0xFF4B74D6, 0xFFDAE2FF, 0xFF6F5AD1, 0xFFE6DEFF, {}, {}, {}, 0xFFDAE2FF, {}, {}, false},
     {0xFFB4C5FF, 0xFF023DA8, 0xFFB2C5FF, 0xFF0140A1, 0xFFCABEFF, 0xFF482FA8, 0xFF1D4BB5, 0xFF4B74D6, 0xFF6F5AD1, 0xFF0140A1, {}, {}, false}}, // brandBlue
    {"Deep blue sea", "Deep navy with ocean and sea-glass tones",
     {0xFF223A5E, 0xFFD6E3FF, 0xFF3D7BC6, 0xFFD4E3FF, 0xFF0E6968, 0xFFA3F0ED, {}, {}, {}, 0xFFD4E3FF, {}, {}, false},
     {0xFFB0C7F3, 0xFF30476C, 0xFFA5C8FF, 0xFF004785, 0xFF88D4D1, 0xFF00504E, 0xFF223A5E, 0xFF3D7BC6, 0xFF0E6968, 0xFF004785, {}, {}, false}}, // deepBlue
    {"Pink sakura", "Cherry blossom pink with plum and leaf green",
     {0xFF864E5A, 0xFFFFD9DF, 0xFFA5668B, 0xFFFFD8EB, 0xFF4A663A, 0xFFCCECB5, {}, {}, {}, 0xFFFFD8EB, {}, {}, false},
     {0xFFFBB3C1, 0xFF6B3743, 0xFFFAB1DA, 0xFF6B3456, 0xFFB0D09B, 0xFF334E25, 0xFF864E5A, 0xFFA5668B, 0xFF4A663A, 0xFF6B3456, {}, {}, false}}, // sakura
    {"Oh Mandy red", "Mandy red with dusty rose and slate",
     {0xFFCD3A4F, 0xFFFFDADA, 0xFF8E5A5F, 0xFFFFDADC, 0xFF5C7A8F, 0xFFC7E7FF, {}, {}, {}, 0xFFFFDADC, {}, {}, false},
     {0xFFFFB3B6, 0xFF910428, 0xFFF6B6BB, 0xFF68393E, 0xFFABCBE2, 0xFF2C4A5D, 0xFFCD3A4F, 0xFF8E5A5F, 0xFF5C7A8F, 0xFF68393E, {}, {}, false}}, // mandyRed
    {"Red tornado", "Strong red with brown and blue grey",
     {0xFFC62828, 0xFFFFDAD6, 0xFF8D6E63, 0xFFFFDBCE, 0xFF546E7A, 0xFFCBE7F5, {}, {}, {}, 0xFFFFDBCE, {}, {}, false},
     {0xFFFFB4AC, 0xFF93000E, 0xFFE4BEB2, 0xFF5B4137, 0xFFAFCBD8, 0xFF304A55, 0xFFC62828, 0xFF8D6E63, 0xFF546E7A, 0xFF5B4137, {}, {}, false}}, // red
    {"Red red wine", "Dark wine red with mauve and olive",
     {0xFF9B1B30, 0xFFFFDADA, 0xFF6E4A55, 0xFFFFD9E2, 0xFF7D6A3C, 0xFFF9E0A8, {}, {}, {}, 0xFFFFD9E2, {}, {}, false},
     {0xFFFFB3B5, 0xFF8E0F28, 0xFFE9BAC7, 0xFF5F3D48, 0xFFDCC48E, 0xFF55451A, 0xFF9B1B30, 0xFF6E4A55, 0xFF7D6A3C, 0xFF5F3D48, {}, {}, false}}, // redWine
    {"Purple brown", "Aubergine with cinnamon and moss",
     {0xFF5E2750, 0xFFFFD7EE, 0xFF8A5A44, 0xFFFFDBCC, 0xFF6B7F3F, 0xFFD4ECA0, {}, {}, {}, 0xFFFFDBCC, {}, {}, false},
     {0xFFFAB0E1, 0xFF6B325C, 0xFFF6B99E, 0xFF663C28, 0xFFB9CF86, 0xFF3B4D12, 0xFF5E2750, 0xFF8A5A44, 0xFF6B7F3F, 0xFF663C28, {}, {}, false}}, // purpleBrown
    {"Green forest", "Forest greens with teal",
     {0xFF2E7D32, 0xFFA3F69C, 0xFF558B2F, 0xFFB6F48A, 0xFF00796B, 0xFF97F3E2, {}, {}, {}, 0xFFB6F48A, {}, {}, false},
     {0xFF88D982, 0xFF005312, 0xFF9BD771, 0xFF245100, 0xFF7AD7C6, 0xFF005047, 0xFF2E7D32, 0xFF558B2F, 0xFF00796B, 0xFF245100, {}, {}, false}}, // green
    {"Green money", "Banknote green with gold and blue",
     {0xFF2D6A4F, 0xFFB1F0CE, 0xFF6B5F0E, 0xFFF5E387, 0xFF4A6FA5, 0xFFD5E3FF, {}, {}, {}, 0xFFF5E387, {}, {}, false},
     {0xFF95D4B3, 0xFF0E5138, 0xFFD8C76E, 0xFF514700, 0xFFA7C8FF, 0xFF1E477B, 0xFF2D6A4F, 0xFF6B5F0E, 0xFF4A6FA5, 0xFF514700, {}, {}, false}}, // money
    {"Green jungle", "Jungle green with olive and lagoon",
     {0xFF1E8A6B, 0xFF93F5D0, 0xFF6B8E23, 0xFFC8F17A, 0xFF1F6F78, 0xFFA6EEF9, {}, {}, {}, 0xFFC8F17A, {}, {}, false},
     {0xFF77D9B5, 0xFF00513D, 0xFFADD461, 0xFF364E00, 0xFF8AD2DC, 0xFF004F56, 0xFF1E8A6B, 0xFF6B8E23, 0xFF1F6F78, 0xFF364E00, {}, {}, false}}, // jungle
    {"Grey law", "Blue grey in every shade",
     {0xFF37474F, 0xFFD4E5EF, 0xFF4A626D, 0xFFCDE6F4, 0xFF5D6D7E, 0xFFD3E4F8, {}, {}, {}, 0xFFCDE6F4, {}, {}, false},
     {0xFFB8C9D3, 0xFF394951, 0xFFB1CAD7, 0xFF334A55, 0xFFB8C8DB, 0xFF394858, 0xFF37474F, 0xFF4A626D, 0xFF5D6D7E, 0xFF334A55, {}, {}, false}}, // greyLaw
    {"Wild wasabi", "Wasabi green with mustard and pine",
     {0xFF788A25, 0xFFD8ED7C, 0xFF6D5D22, 0xFFF8E299, 0xFF4E7C5C, 0xFFBCEFC8, {}, {}, {}, 0xFFF8E299, {}, {}, false},
     {0xFFBCD063, 0xFF404C00, 0xFFDAC67F, 0xFF54460B, 0xFFA1D2AD, 0xFF224F33, 0xFF788A25, 0xFF6D5D22, 0xFF4E7C5C, 0xFF54460B, {}, {}, false}}, // wasabi
    {"Gold sunset", "Dark goldenrod with copper and sage",
     {0xFF7B5800, 0xFFFFDEA6, 0xFF8B500B, 0xFFFFDCC0, 0xFF486644, 0xFFC9ECC1, {}, {}, {}, 0xFFFFDCC0, {}, {}, false},
     {0xFFF7BD48, 0xFF5D4200, 0xFFFFB876, 0xFF6B3B00, 0xFFADD0A6, 0xFF304E2E, 0xFF7B5800, 0xFF8B500B, 0xFF486644, 0xFF6B3B00, {}, {}, false}}, // gold
    {"Mango mojito", "Ripe mango with raspberry and lime",
     {0xFF895100, 0xFFFFDCBC, 0xFFD1495B, 0xFFFFDADB, 0xFF446900, 0xFFB7F558, {}, {}, {}, 0xFFFFDADB, {}, {}, false},
     {0xFFFFB86B, 0xFF683D00, 0xFFFFB2B7, 0xFF8C132D, 0xFF9CD83E, 0xFF324F00, 0xFF895100, 0xFFD1495B, 0xFF446900, 0xFF8C132D, {}, {}, false}}, // mango
    {"Amber blaze", "Amber with orange and warm brown",
     {0xFF7E5700, 0xFFFFDEAC, 0xFF865300, 0xFFFFDDB9, 0xFF8D6E63, 0xFFFFDBCE, {}, {}, {}, 0xFFFFDDB9, {}, {}, false},
     {0xFFFFBA38, 0xFF604100, 0xFFFFB963, 0xFF663E00, 0xFFE4BEB2, 0xFF5B4137, 0xFF7E5700, 0xFF865300, 0xFF8D6E63, 0xFF663E00, {}, {}, false}}, // amber
    {"Vesuvius burned", "Volcanic orange with lava red and ash",
     {0xFFB14A0B, 0xFFFFDBCC, 0xFFA33B20, 0xFFFFDBD2, 0xFF6B4E3D, 0xFFFFDBC8, {}, {}, {}, 0xFFFFDBD2, {}, {}, false},
     {0xFFFFB694, 0xFF7B2F00, 0xFFFFB4A2, 0xFF84250B, 0xFFE6BEA9, 0xFF5C4130, 0xFFB14A0B, 0xFFA33B20, 0xFF6B4E3D, 0xFF84250B, {}, {}, false}}, // vesuviusBurn
    {"Deep purple", "Deep purple with violet and magenta",
     {0xFF4527A0, 0xFFE7DEFF, 0xFF7E57C2, 0xFFEBDCFF, 0xFFAD1457, 0xFFFFD9E1, {}, {}, {}, 0xFFEBDCFF, {}, {}, false},
     {0xFFCCBEFF, 0xFF4B2EA6, 0xFFD4BBFF, 0xFF572E99, 0xFFFFB1C5, 0xFF8F0045, 0xFF4527A0, 0xFF7E57C2, 0xFFAD1457, 0xFF572E99, {}, {}, false}}, // deepPurple
    {"Ebony clay", "Dark ebony blue with slate and rose clay",
     {0xFF26283B, 0xFFE0E0FA, 0xFF4E5D6C, 0xFFD4E4F6, 0xFF7A5C61, 0xFFFFD9DF, {}, {}, {}, 0xFFD4E4F6, {}, {}, false},
     {0xFFC4C4DD, 0xFF44455A, 0xFFB8C8DA, 0xFF394857, 0xFFE3BDC3, 0xFF5B4044, 0xFF26283B, 0xFF4E5D6C, 0xFF7A5C61, 0xFF394857, {}, {}, false}}, // ebonyClay
    {"Barossa", "Deep Barossa wine with plum and oak",
     {0xFF44012D, 0xFFFFD8E8, 0xFF7A3B5E, 0xFFFFD8E9, 0xFF6E5A3A, 0xFFFBDFB6, {}, {}, {}, 0xFFFFD8E9, {}, {}, false},
     {0xFFFFAFD5, 0xFF752C56, 0xFFFFAFD7, 0xFF6F3254, 0xFFDDC39B, 0xFF564426, 0xFF44012D, 0xFF7A3B5E, 0xFF6E5A3A, 0xFF6F3254, {}, {}, false}}, // barossa
    {"Shark and orange", "Shark grey with a bright orange accent",
     {0xFF25272C, 0xFFE2E2E9, 0xFF4A5059, 0xFFDDE3EE, 0xFF974800, 0xFFFFDBC7, {}, {}, {}, 0xFFDDE3EE, {}, {}, false},
     {0xFFC5C6CD, 0xFF45474C, 0xFFC1C7D1, 0xFF414750, 0xFFFFB689, 0xFF733500, 0xFF25272C, 0xFF4A5059, 0xFF974800, 0xFF414750, {}, {}, false}}, // shark
    {"Big stone tulip", "Big stone blue with tulip yellow",
     {0xFF162A40, 0xFFD2E4FF, 0xFF3E5A77, 0xFFCFE4FF, 0xFF775A00, 0xFFFFDF98, {}, {}, {}, 0xFFCFE4FF, {}, {}, false},
     {0xFFB4C8E4, 0xFF354860, 0xFFACC9EB, 0xFF2C4965, 0xFFEFC045, 0xFF5A4300, 0xFF162A40, 0xFF3E5A77, 0xFF775A00, 0xFF2C4965, {}, {}, false}}, // bigStone
    {"Damask and lunar", "Damask red with lunar green",
     {0xFFC15B4F, 0xFFFFDAD5, 0xFF8E6B5A, 0xFFFFDBCB, 0xFF6B7F4F, 0xFFD4EBB1, {}, {}, {}, 0xFFFFDBCB, {}, {}, false},
     {0xFFFFB4AA, 0xFF7F2A21, 0xFFE8BEAA, 0xFF5E4031, 0xFFB8CE97, 0xFF3A4C22, 0xFFC15B4F, 0xFF8E6B5A, 0xFF6B7F4F, 0xFF5E4031, {}, {}, false}}, // damask
    {"Bahama and trinidad", "Bahama blue with trinidad orange",
     {0xFF026395, 0xFFCCE5FF, 0xFF4B87A6, 0xFFC2E8FF, 0xFFAA3700, 0xFFFFDBCF, {}, {}, {}, 0xFFC2E8FF, {}, {}, false},
     {0xFF91CDFF, 0xFF004B72, 0xFF93CEF0, 0xFF004D68, 0xFFFFB59C, 0xFF822800, 0xFF026395, 0xFF4B87A6, 0xFFAA3700, 0xFF004D68, {}, {}, false}}, // bahamaBlue
    {"Mallard and valencia", "Mallard green with valencia red",
     {0xFF233418, 0xFFD4E9C0, 0xFF4E6B3A, 0xFFCBEDB0, 0xFFDC4A3A, 0xFFFFDAD5, {}, {}, {}, 0xFFCBEDB0, {}, {}, false},
     {0xFFB8CDA6, 0xFF3A4C2D, 0xFFAFD096, 0xFF334E20, 0xFFFFB4A9, 0xFF8F100A, 0xFF233418, 0xFF4E6B3A, 0xFFDC4A3A, 0xFF334E20, {}, {}, false}}, // mallardGreen
    {"Espresso and crema", "Espresso brown with crema",
     {0xFF612718, 0xFFFFDBD2, 0xFF8B5A3C, 0xFFFFDBC8, 0xFF775836, 0xFFFFDDBA, {}, {}, {}, 0xFFFFDBC8, {}, {}, false},
     {0xFFFFB4A2, 0xFF733424, 0xFFF8B995, 0xFF673C20, 0xFFE8BF95, 0xFF5D4121, 0xFF612718, 0xFF8B5A3C, 0xFF775836, 0xFF673C20, {}, {}, false}}, // espresso
    {"Outer space stage", "Outer space grey with stage red",
     {0xFF2D383A, 0xFFD9E5E7, 0xFF586B6E, 0xFFD2E6EA, 0xFFB23A48, 0xFFFFDADA, {}, {}, {}, 0xFFD2E6EA, {}, {}, false},
     {0xFFBDC9CB, 0xFF3E494B, 0xFFB6CACD, 0xFF374A4D, 0xFFFFB3B5, 0xFF891A2C, 0xFF2D383A, 0xFF586B6E, 0xFFB23A48, 0xFF374A4D, {}, {}, false}}, // outerSpace
    {"Blue whale", "Blue whale with jungle mist and Outer space",
     {0xFF042E4C, 0xFFCFE5FF, 0xFF3A6E8F, 0xFFC8E6FF, 0xFF5C8A72, 0xFFBCEED1, {}, {}, {}, 0xFFC8E6FF, {}, {}, false},
     {0xFFA8CAEF, 0xFF274969, 0xFF9ACDF2, 0xFF0D4B6B, 0xFFA1D1B6, 0xFF214F3A, 0xFF042E4C, 0xFF3A6E8F, 0xFF5C8A72, 0xFF0D4B6B, {}, {}, false}}, // blueWhale
    {"San Juan blue", "San Juan blue with pink salmon",
     {0xFF304B6A, 0xFFD2E4FF, 0xFF5F7F9E, 0xFFCEE5FF, 0xFF954837, 0xFFFFDAD3, {}, {}, {}, 0xFFCEE5FF, {}, {}, false},
     {0xFFADC9EE, 0xFF2D4867, 0xFFA9CAEC, 0xFF284966, 0xFFFFB4A4, 0xFF773122, 0xFF304B6A, 0xFF5F7F9E, 0xFF954837, 0xFF284966, {}, {}, false}}, // sanJuanBlue
    {"Rosewood", "Rosewood red with horses neck and sand",
     {0xFF65000B, 0xFFFFDAD7, 0xFF8C4A4F, 0xFFFFDADA, 0xFF6F6A3C, 0xFFECE4AB, {}, {}, {}, 0xFFFFDADA, {}, {}, false},
     {0xFFFFB3AE, 0xFF881D20, 0xFFFFB2B6, 0xFF713439, 0xFFCFC892, 0xFF4C481D, 0xFF65000B, 0xFF8C4A4F, 0xFF6F6A3C, 0xFF713439, {}, {}, false}}, // rosewood
    {"Blumine", "Blumine blue with easter blue and saffron",
     {0xFF18587A, 0xFFC8E6FF, 0xFF4E8299, 0xFFBDE9FF, 0xFF7C5800, 0xFFFFDEA7, {}, {}, {}, 0xFFBDE9FF, {}, {}, false},
     {0xFF96CDF4, 0xFF004C6D, 0xFF9ACEE7, 0xFF0F4D62, 0xFFF4BE55, 0xFF5E4200, 0xFF18587A, 0xFF4E8299, 0xFF7C5800, 0xFF0F4D62, {}, {}, false}}, // blumineBlue
    {"Flutter dash", "Flutter's blues",
     {0xFF0175C2, 0xFFD1E4FF, 0xFF00658D, 0xFFC6E7FF, 0xFF02569B, 0xFFD4E3FF, {}, {}, {}, 0xFFC6E7FF, {}, {}, false},
     {0xFF9ECAFF, 0xFF00497C, 0xFF82CFFF, 0xFF004C6B, 0xFFA4C9FF, 0xFF004883, 0xFF0175C2, 0xFF00658D, 0xFF02569B, 0xFF004C6B, {}, {}, false}}, // dashBlue
    {"Material 3 baseline", "The Material 3 baseline colours: purple, mauve and rose",
     {0xFF6750A4, 0xFFEADDFF, 0xFF625B71, 0xFFE8DEF8, 0xFF7D5260, 0xFFFFD8E4, 0xFF6750A4, 0xFF625B71, 0xFF7D5260, 0xFFE8DEF8, 0xFFB3261E, 0xFFF9DEDC, false},
     {0xFFD0BCFF, 0xFF4F378B, 0xFFCCC2DC, 0xFF4A4458, 0xFFEFB8C8, 0xFF633B48, 0xFF6750A4, 0xFF625B71, 0xFF7D5260, 0xFF4A4458, 0xFFF2B8B5, 0xFF8C1D18, false}}, // materialBaseline
    {"Verdun hemlock", "Verdun green with hemlock",
     {0xFF495400, 0xFFDCEB8B, 0xFF5E5D3B, 0xFFE7E5B9, 0xFF456646, 0xFFC6EDC4, {}, {}, {}, 0xFFE7E5B9, {}, {}, false},
     {0xFFC0CE72, 0xFF414B00, 0xFFCBC89F, 0xFF494828, 0xFFABD0A9, 0xFF2E4E30, 0xFF495400, 0xFF5E5D3B, 0xFF456646, 0xFF494828, {}, {}, false}}, // verdunHemlock
    {"Dell genoa green", "Dell green with genoa teal",
     {0xFF396413, 0xFFBEF290, 0xFF15736B, 0xFF9FF1E7, 0xFF7A6A2F, 0xFFF7E29A, {}, {}, {}, 0xFF9FF1E7, {}, {}, false},
     {0xFFA2D577, 0xFF285000, 0xFF83D5CB, 0xFF00504A, 0xFFDAC681, 0xFF54460D, 0xFF396413, 0xFF15736B, 0xFF7A6A2F, 0xFF00504A, {}, {}, false}}, // dellGenoa
    {"Red Material 3", "Material 3 scheme seeded from Material red",
     {0xFFBB1614, 0xFFFFDAD5, 0xFF775652, 0xFFFFDAD5, 0xFF705C2E, 0xFFFCDFA6, 0xFFF44336, 0xFF775652, 0xFF705C2E, 0xFFFFDAD5, {}, {}, false},
     {0xFFFFB4A9, 0xFF930005, 0xFFE7BDB7, 0xFF5D3F3B, 0xFFDFC38C, 0xFF574419, 0xFFF44336, 0xFF775652, 0xFF705C2E, 0xFF5D3F3B, {}, {}, false}}, // redM3
    {"Pink Material 3", "Material 3 scheme seeded from Material pink",
     {0xFFBC004B, 0xFFFFD9DE, 0xFF75565B, 0xFFFFD9DE, 0xFF795831, 0xFFFFDDBA, 0xFFE91E63, 0xFF75565B, 0xFF795831, 0xFFFFD9DE, {}, {}, false},
     {0xFFFFB2BE, 0xFF900038, 0xFFE5BDC2, 0xFF5C3F43, 0xFFEBBF90, 0xFF5F411C, 0xFFE91E63, 0xFF75565B, 0xFF795831, 0xFF5C3F43, {}, {}, false}}, // pinkM3
    {"Purple Material 3", "Material 3 scheme seeded from Material purple",
     {0xFF9A25AE, 0xFFFFD6FE, 0xFF6B586B, 0xFFF4DBF1, 0xFF82524A, 0xFFFFDAD4, 0xFF9C27B0, 0xFF6B586B, 0xFF82524A, 0xFFF4DBF1, {}, {}, false},
     {0xFFF9ABFF, 0xFF7B008F, 0xFFD7BFD5, 0xFF534153, 0xFFF6B8AD, 0xFF673B34, 0xFF9C27B0, 0xFF6B586B, 0xFF82524A, 0xFF534153, {}, {}, false}}, // purpleM3
    {"Indigo Material 3", "Material 3 scheme seeded from Material indigo",
     {0xFF4355B9, 0xFFDEE0FF, 0xFF5B5D72, 0xFFE0E1F9, 0xFF77536D, 0xFFFFD7F1, 0xFF3F51B5, 0xFF5B5D72, 0xFF77536D, 0xFFE0E1F9, {}, {}, false},
     {0xFFBAC3FF, 0xFF293CA0, 0xFFC3C5DD, 0xFF434659, 0xFFE6BAD7, 0xFF5D3C55, 0xFF3F51B5, 0xFF5B5D72, 0xFF77536D, 0xFF434659, {}, {}, false}}, // indigoM3
    {"Blue Material 3", "Material 3 scheme seeded from Material blue",
     {0xFF0061A4, 0xFFD1E4FF, 0xFF535F70, 0xFFD7E3F7, 0xFF6B5778, 0xFFF2DAFF, 0xFF2196F3, 0xFF535F70, 0xFF6B5778, 0xFFD7E3F7, {}, {}, false},
     {0xFF9ECAFF, 0xFF00497D, 0xFFBBC7DB, 0xFF3B4858, 0xFFD6BEE4, 0xFF523F5F, 0xFF2196F3, 0xFF535F70, 0xFF6B5778, 0xFF3B4858, {}, {}, false}}, // blueM3
    {"Cyan Material 3", "Material 3 scheme seeded from Material cyan",
     {0xFF006876, 0xFFA1EFFF, 0xFF4A6268, 0xFFCDE7ED, 0xFF545D7E, 0xFFDBE1FF, 0xFF00BCD4, 0xFF4A6268, 0xFF545D7E, 0xFFCDE7ED, {}, {}, false},
     {0xFF44D8F1, 0xFF004E59, 0xFFB1CBD1, 0xFF334A50, 0xFFBCC5EB, 0xFF3C4665, 0xFF00BCD4, 0xFF4A6268, 0xFF545D7E, 0xFF334A50, {}, {}, false}}, // cyanM3
    {"Teal Material 3", "Material 3 scheme seeded from Material teal",
     {0xFF006A60, 0xFF74F8E5, 0xFF4A635F, 0xFFCCE8E2, 0xFF456179, 0xFFCCE5FF, 0xFF009688, 0xFF4A635F, 0xFF456179, 0xFFCCE8E2, {}, {}, false},
     {0xFF53DBC9, 0xFF005048, 0xFFB1CCC6, 0xFF334B47, 0xFFADCAE6, 0xFF2D4961, 0xFF009688, 0xFF4A635F, 0xFF456179, 0xFF334B47, {}, {}, false}}, // tealM3
    {"Green Material 3", "Material 3 scheme seeded from Material green",
     {0xFF006E1C, 0xFF94F990, 0xFF52634F, 0xFFD5E8CF, 0xFF38656A, 0xFFBCEBF0, 0xFF4CAF50, 0xFF52634F, 0xFF38656A, 0xFFD5E8CF, {}, {}, false},
     {0xFF78DC77, 0xFF005313, 0xFFBACCB3, 0xFF3B4B38, 0xFFA0CFD4, 0xFF1F4D52, 0xFF4CAF50, 0xFF52634F, 0xFF38656A, 0xFF3B4B38, {}, {}, false}}, // greenM3
    {"Lime Material 3", "Material 3 scheme seeded from Material lime",
     {0xFF5B6300, 0xFFDDED49, 0xFF5E6044, 0xFFE4E5C1, 0xFF3C665A, 0xFFBEECDC, 0xFFCDDC39, 0xFF5E6044, 0xFF3C665A, 0xFFE4E5C1, {}, {}, false},
     {0xFFC1D02C, 0xFF444B00, 0xFFC7C9A6, 0xFF46492E, 0xFFA2D0C1, 0xFF234E43, 0xFFCDDC39, 0xFF5E6044, 0xFF3C665A, 0xFF46492E, {}, {}, false}}, // limeM3
    {"Yellow Material 3", "Material 3 scheme seeded from Material yellow",
     {0xFF695F00, 0xFFF9E534, 0xFF645F41, 0xFFEBE3BD, 0xFF406652, 0xFFC2ECD3, 0xFFFFEB3B, 0xFF645F41, 0xFF406652, 0xFFEBE3BD, {}, {}, false},
     {0xFFDBC90A, 0xFF4F4800, 0xFFCEC7A3, 0xFF4B472B, 0xFFA7D0B7, 0xFF294E3B, 0xFFFFEB3B, 0xFF645F41, 0xFF406652, 0xFF4B472B, {}, {}, false}}, // yellowM3
    {"Orange Material 3", "Material 3 scheme seeded from Material orange",
     {0xFF8B5000, 0xFFFFDCBE, 0xFF725A42, 0xFFFFDCBE, 0xFF58633A, 0xFFDCE8B4, 0xFFFF9800, 0xFF725A42, 0xFF58633A, 0xFFFFDCBE, {}, {}, false},
     {0xFFFFB870, 0xFF693C00, 0xFFE1C1A4, 0xFF59422C, 0xFFC0CC9A, 0xFF414B24, 0xFFFF9800, 0xFF725A42, 0xFF58633A, 0xFF59422C, {}, {}, false}}, // orangeM3
    {"Deep orange Material 3", "Material 3 scheme seeded from Material deep orange",
     {0xFFB02F00, 0xFFFFDBD1, 0xFF77574E, 0xFFFFDBD1, 0xFF6C5D2F, 0xFFF5E1A7, 0xFFFF5722, 0xFF77574E, 0xFF6C5D2F, 0xFFFFDBD1, {}, {}, false},
     {0xFFFFB5A0, 0xFF862200, 0xFFE7BDB2, 0xFF5D4037, 0xFFD8C58D, 0xFF534619, 0xFFFF5722, 0xFF77574E, 0xFF6C5D2F, 0xFF5D4037, {}, {}, false}}, // deepOrangeM3
    {"Black and white", "Black, white and the greys between",
     {0xFF000000, 0xFFE0E0E0, 0xFF424242, 0xFFEEEEEE, 0xFF616161, 0xFFF5F5F5, {}, {}, {}, 0xFFEEEEEE, {}, {}, false},
     {0xFFFFFFFF, 0xFF424242, 0xFFE0E0E0, 0xFF303030, 0xFFBDBDBD, 0xFF212121, {}, {}, {}, 0xFF303030, {}, {}, false}}, // blackWhite
    {"Greys", "Cool greys",
     {0xFF5D6D7E, 0xFFD3E4F8, 0xFF757575, 0xFFE3E2E2, 0xFF5E5E5E, 0xFFE3E2E2, {}, {}, {}, 0xFFE3E2E2, {}, {}, false},
     {0xFFB8C8DB, 0xFF394858, 0xFFC7C6C6, 0xFF464747, 0xFFC7C6C6, 0xFF464747, 0xFF5D6D7E, 0xFF757575, 0xFF5E5E5E, 0xFF464747, {}, {}, false}}, // greys
    {"Sepia", "Old photograph browns",
     {0xFF704214, 0xFFFFDCC1, 0xFF9C7A54, 0xFFFFDDBA, 0xFF6B5B3E, 0xFFF6E0BB, {}, {}, {}, 0xFFFFDDBA, {}, {}, false},
     {0xFFFBB980, 0xFF693C0E, 0xFFE8BF94, 0xFF5D4120, 0xFFD9C4A0, 0xFF53452A, 0xFF704214, 0xFF9C7A54, 0xFF6B5B3E, 0xFF5D4120, {}, {}, false}}, // sepia
    {"Shadcn blue", "Blue on slate greys, in the shadcn style",
     {0xFF2563EB, 0xFFDBE1FF, 0xFF64748B, 0xFFD3E4FE, 0xFF006591, 0xFFC9E6FF, {}, {}, {}, 0xFFD3E4FE, {}, {}, false},
     {0xFF3B82F6, 0xFF004395, 0xFFB7C8E1, 0xFF38485D, 0xFF89CEFF, 0xFF004C6E, 0xFF2563EB, 0xFF64748B, 0xFF006591, 0xFF38485D, {}, {}, false}}, // shadBlue
    {"Shadcn gray", "Gray in the shadcn style",
     {0xFF575E70, 0xFFDCE2F7, 0xFF6B7280, 0xFFDCE2F3, 0xFF4B5563, 0xFFD9E3F4, {}, {}, {}, 0xFFDCE2F3, {}, {}, false},
     {0xFFF9FAFB, 0xFF454748, 0xFFC0C7D6, 0xFF404754, 0xFFBDC7D8, 0xFF3E4755, 0xFF575E70, 0xFF6B7280, 0xFF4B5563, 0xFF404754, {}, {}, false}}, // shadGray
    {"Shadcn green", "Green on zinc greys, in the shadcn style",
     {0xFF006E2D, 0xFF7FFC97, 0xFF71717A, 0xFFE3E1EC, 0xFF006A61, 0xFF89F5E7, {}, {}, {}, 0xFFE3E1EC, {}, {}, false},
     {0xFF22C55E, 0xFF005321, 0xFFC6C5CF, 0xFF46464E, 0xFF6BD8CB, 0xFF005049, 0xFF006E2D, 0xFF71717A, 0xFF006A61, 0xFF46464E, {}, {}, false}}, // shadGreen
    {"Shadcn neutral", "Neutral in the shadcn style",
     {0xFF5F5E5E, 0xFFE5E2E1, 0xFF737373, 0xFFE3E2E2, 0xFF525252, 0xFFE4E2E2, {}, {}, {}, 0xFFE3E2E2, {}, {}, false},
     {0xFFFAFAFA, 0xFF454747, 0xFFC7C6C6, 0xFF464747, 0xFFC8C6C6, 0xFF474747, 0xFF5F5E5E, 0xFF737373, 0xFF525252, 0xFF464747, {}, {}, false}}, // shadNeutral
    {"Shadcn orange", "Orange on stone greys, in the shadcn style",
     {0xFF9D4300, 0xFFFFDBCA, 0xFF78716C, 0xFFEAE1DA, 0xFFE11D48, 0xFFFFDADA, {}, {}, {}, 0xFFEAE1DA, {}, {}, false},
     {0xFFEA580C, 0xFF7F2B00, 0xFFCEC5BF, 0xFF4B4641, 0xFFFFB3B6, 0xFF920028, 0xFF9D4300, 0xFF78716C, 0xFFE11D48, 0xFF4B4641, {}, {}, false}}, // shadOrange
    {"Shadcn red", "Red on neutral greys, in the shadcn style",
     {0xFFDC2626, 0xFFFFDAD6, 0xFF737373, 0xFFE3E2E2, 0xFFA73A00, 0xFFFFDBCE, {}, {}, {}, 0xFFE3E2E2, {}, {}, false},
     {0xFFDC2626, 0xFF93000B, 0xFFC7C6C6, 0xFF464747, 0xFFFFB599, 0xFF7F2B00, 0xFFDC2626, 0xFF737373, 0xFFA73A00, 0xFF464747, {}, {}, false}}, // shadRed
    {"Shadcn rose", "Rose on zinc greys, in the shadcn style",
     {0xFFE11D48, 0xFFFFDADA, 0xFF71717A, 0xFFE3E1EC, 0xFF9333EA, 0xFFF0DBFF, {}, {}, {}, 0xFFE3E1EC, {}, {}, false},
     {0xFFE11D48, 0xFF920028, 0xFFC6C5CF, 0xFF46464E, 0xFFDDB8FF, 0xFF6800B4, 0xFFE11D48, 0xFF71717A, 0xFF9333EA, 0xFF46464E, {}, {}, false}}, // shadRose
    {"Shadcn slate", "Slate in the shadcn style",
     {0xFF565E74, 0xFFDAE2FD, 0xFF64748B, 0xFFD3E4FE, 0xFF334155, 0xFFD5E3FD, {}, {}, {}, 0xFFD3E4FE, {}, {}, false},
     {0xFFF8FAFC, 0xFF444749, 0xFFB7C8E1, 0xFF38485D, 0xFFB9C7E0, 0xFF3A485C, 0xFF565E74, 0xFF64748B, 0xFF334155, 0xFF38485D, {}, {}, false}}, // shadSlate
    {"Shadcn stone", "Stone in the shadcn style",
     {0xFF625D5B, 0xFFE9E1DD, 0xFF78716C, 0xFFEAE1DA, 0xFF57534E, 0xFFE8E1DB, {}, {}, {}, 0xFFEAE1DA, {}, {}, false},
     {0xFFFAFAF9, 0xFF454747, 0xFFCEC5BF, 0xFF4B4641, 0xFFCCC5BF, 0xFF4A4641, 0xFF625D5B, 0xFF78716C, 0xFF57534E, 0xFF4B4641, {}, {}, false}}, // shadStone
    {"Shadcn violet", "Violet on gray greys, in the shadcn style",
     {0xFF7C3AED, 0xFFEADDFF, 0xFF6B7280, 0xFFDCE2F3, 0xFFDB2777, 0xFFFFD9E2, {}, {}, {}, 0xFFDCE2F3, {}, {}, false},
     {0xFF6D28D9, 0xFF5B00C5, 0xFFC0C7D6, 0xFF404754, 0xFFFFB1C7, 0xFF8E0048, 0xFF7C3AED, 0xFF6B7280, 0xFFDB2777, 0xFF404754, {}, {}, false}}, // shadViolet
    {"Shadcn yellow", "Yellow on stone greys, in the shadcn style",
     {0xFF735C00, 0xFFFFE083, 0xFF78716C, 0xFFEAE1DA, 0xFF9D4300, 0xFFFFDBCA, {}, {}, {}, 0xFFEAE1DA, {}, {}, false},
     {0xFFFACC15, 0xFF574500, 0xFFCEC5BF, 0xFF4B4641, 0xFFFFB690, 0xFF783200, 0xFF735C00, 0xFF78716C, 0xFF9D4300, 0xFF4B4641, {}, {}, false}}, // shadYellow
    {"Shadcn zinc", "Zinc in the shadcn style",
     {0xFF5F5E61, 0xFFE4E1E6, 0xFF71717A, 0xFFE3E1EC, 0xFF52525B, 0xFFE3E1EC, {}, {}, {}, 0xFFE3E1EC, {}, {}, false},
     {0xFFFAFAFA, 0xFF454747, 0xFFC6C5CF, 0xFF46464E, 0xFFC7C5D0, 0xFF46464F, 0xFF5F5E61, 0xFF71717A, 0xFF52525B, 0xFF46464E, {}, {}, false}}, // shadZinc
}};
// clang-format on

constexpr std::array<std::string_view, kFlexSchemeCount> kNames = {
    "material",      "materialHc",
    "blue",          "indigo",
    "hippieBlue",    "aquaBlue",
    "brandBlue",     "deepBlue",
    "sakura",        "mandyRed",
    "red",           "redWine",
    "purpleBrown",   "green",
    "money",         "jungle",
    "greyLaw",       "wasabi",
    "gold",          "mango",
    "amber",         "vesuviusBurn",
    "deepPurple",    "ebonyClay",
    "barossa",       "shark",
    "bigStone",      "damask",
    "bahamaBlue",    "mallardGreen",
    "espresso",      "outerSpace",
    "blueWhale",     "sanJuanBlue",
    "rosewood",      "blumineBlue",
    "dashBlue",      "materialBaseline",
    "verdunHemlock", "dellGenoa",
    "redM3",         "pinkM3",
    "purpleM3",      "indigoM3",
    "blueM3",        "cyanM3",
    "tealM3",        "greenM3",
    "limeM3",        "yellowM3",
    "orangeM3",      "deepOrangeM3",
    "blackWhite",    "greys",
    "sepia",         "shadBlue",
    "shadGray",      "shadGreen",
    "shadNeutral",   "shadOrange",
    "shadRed",       "shadRose",
    "shadSlate",     "shadStone",
    "shadViolet",    "shadYellow",
    "shadZinc",      "custom",
};

// Scheme returned for FlexScheme::custom. Most kSchemes light sets leave the references and the
// error pair as {}, but both sets here fill every member. In each set the three references are the
// light primary, secondary and tertiary (0xFF004881, 0xFFAC3306, 0xFF006875). The app bar repeats
// that set's secondary container: 0xFFFFDBCF in the light set and 0xFF872100 in the dark one. An
// error and an error container are given in both sets.
constexpr SchemeDescription kDefaultCustom = {
    "Custom",
    "Custom colour scheme",
    {0xFF004881, 0xFFD0E4FF, 0xFFAC3306, 0xFFFFDBCF, 0xFF006875, 0xFF95F0FF, 0xFF004881, 0xFFAC3306,
     0xFF006875, 0xFFFFDBCF, 0xFFBA1A1A, 0xFFFFDAD6, false},
    {0xFF9FC9FF, 0xFF00325B, 0xFFFFB59D, 0xFF872100, 0xFF86D2E1, 0xFF004E59, 0xFF004881, 0xFFAC3306,
     0xFF006875, 0xFF872100, 0xFFFFB4AB, 0xFF93000A, false},
};

} // namespace

// Reads the identifier straight from kNames by the enumerator's underlying value, with no range
// check, so the argument must be one of the enumerators. The view points at a string literal, so
// it outlives any call.
std::string_view flexSchemeName(FlexScheme scheme)
{
    return kNames[std::size_t(scheme)];
}

// Casts an integer to an enumerator once it lies in 0..kFlexSchemeCount - 1, the range kNames
// covers. For example, 0 gives the enumerator named "material" and kFlexSchemeCount - 1 gives the
// one named "custom", while -1 or kFlexSchemeCount give nullopt.
std::optional<FlexScheme> flexSchemeAt(int position)
{
    // Out-of-range values are refused here because the cast below would otherwise produce an
    // enumerator that indexes past kNames and kSchemes in the other lookups.
    if (position < 0 || position >= kFlexSchemeCount)
        return std::nullopt;
    return FlexScheme(position);
}

// Several returned members are {}: in most light sets, the three references and the error pair; in
// Material default, Material high contrast and Black and white, the references of both sets. Among
// kSchemes only Material default, Material high contrast and Material 3 baseline give error
// colours, so callers reading those members must handle {}. Blue delight's dark references
// 0xFF1565C0, 0xFF0288D1 and 0xFF006A62 repeat its light primary, secondary and tertiary. The
// Material 3 seeded entries instead use the seed as primary reference in both sets, for example
// 0xFFF44336 for Red Material 3.
const SchemeDescription &predefinedScheme(FlexScheme scheme)
{
    // custom is answered before any table lookup, since kSchemes has no entry for it; the result
    // is the same kDefaultCustom object that defaultCustomScheme returns.
    if (scheme == FlexScheme::custom)
        return kDefaultCustom;
    // Every other enumerator indexes kSchemes by its value, so kSchemes must list the schemes in
    // kNames order. For example, value 2 gives the "Blue delight" entry, whose kNames identifier
    // is "blue".
    return kSchemes[std::size_t(scheme)];
}

// Returns the same static object as predefinedScheme(FlexScheme::custom), so both calls yield one
// address and identical colours.
const SchemeDescription &defaultCustomScheme()
{
    return kDefaultCustom;
}

} // namespace quillary::engine
