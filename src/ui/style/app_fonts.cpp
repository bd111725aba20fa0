/*
 * load registers the bundled fonts from resources and stores the family names the font database
 * reports in file-scope globals, which the getters return. Until load has run, those getters give
 * empty names. The text family is a fixed name. The script families are inserted as its
 * substitutes, so glyphs missing in those scripts come from the bundled fonts.
 */
#include "ui/style/app_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {
QString g_iconFamily;
QString g_outlinedIconFamily;
QString g_signatureFamily;
QStringList g_scriptFamilies;

QString addFont(const QString &path)
{
    // A negative id means the resource could not be registered. The empty family returned then is
    // what load counts as a failure.
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return {};
    // value(0) yields an empty string if the font registered with no family.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}
} // namespace

namespace AppFonts {

bool load()
{
    bool ok = true;
    for (const char *weight : {"400", "500", "700"})
        ok &= !addFont(QStringLiteral(":/assets/fonts/noto-sans-latin-%1-normal.woff")
                           .arg(QLatin1String(weight)))
                   .isEmpty();
    // Arabic, Devanagari and Bengali text falls through from Noto Sans to the carried fonts of
    // those scripts, never to whatever the machine has.
    QStringList scriptFamilies;
    for (const char *script : {"arabic", "devanagari", "bengali"}) {
        for (const char *weight : {"400", "500", "700"}) {
            const QString family
                = addFont(QStringLiteral(":/assets/fonts/noto-sans-%1-%1-%2-normal.woff")
                              .arg(QLatin1String(script), QLatin1String(weight)));
            // Each failed weight clears ok, but loading goes on so the rest still register.
            ok &= !family.isEmpty();
            // Weights of one script may share a family name, so duplicates are skipped and each
            // family is listed once.
            if (!family.isEmpty() && !scriptFamilies.contains(family))
                scriptFamilies << family;
        }
    }
    // Substitutions are keyed by the fixed "Noto Sans" name, not by a family the database reported
    // for the Latin files.
    QFont::insertSubstitutions(textFamily(), scriptFamilies);
    g_scriptFamilies = scriptFamilies;
    g_signatureFamily
        = addFont(QStringLiteral(":/assets/fonts/dancing-script-latin-400-normal.woff"));
    g_iconFamily = addFont(QStringLiteral(":/assets/fonts/material-icons.woff"));
    g_outlinedIconFamily = addFont(QStringLiteral(":/assets/fonts/material-icons-outlined.woff"));
    // Any empty family here also makes the result false. Fonts that did load stay registered
    // either way.
    return ok && !g_signatureFamily.isEmpty() && !g_iconFamily.isEmpty()
        && !g_outlinedIconFamily.isEmpty();
}

QString textFamily()
{
    return QStringLiteral("Noto Sans");
}

QString iconFamily()
{
    return g_iconFamily;
}

QString signatureFamily()
{
    return g_signatureFamily;
}

QStringList scriptFamilies()
{
    return g_scriptFamilies;
}

QString outlinedIconFamily()
{
    return g_outlinedIconFamily;
}

QString licenseText()
{
    QFile file(QStringLiteral(":/assets/fonts/OFL.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString licensePackage()
{
    return QStringLiteral("@fontsource");
}

} // namespace AppFonts
