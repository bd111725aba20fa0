/*
 * Supplies the fonts of printed documents. The bundled regular and bold faces are registered with
 * the font database the first time a font is asked for. Each font then lists that family ahead of
 * the application's text and script families, which serve as fallbacks.
 */
#include "ui/print/print_fonts.h"

#include "ui/style/app_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {
QString g_family;

QString loadFamily()
{
    QString family;
    for (const char *weight : {"400", "700"}) {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/assets/fonts/poppins-latin-%1-normal.woff")
                .arg(QLatin1String(weight)));
        // If either face fails to register, the family stays empty, so font() leaves it out and a
        // later call tries again.
        if (id < 0)
            return {};
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}
} // namespace

namespace PrintFonts {

bool load()
{
    if (g_family.isEmpty())
        g_family = loadFamily();
    return !g_family.isEmpty();
}

QFont font(qreal pointSize, bool bold)
{
    load();
    QFont result;
    QStringList families;
    if (!g_family.isEmpty())
        families << g_family;
    families << AppFonts::textFamily() << AppFonts::scriptFamilies();
    result.setFamilies(families);
    result.setPointSizeF(pointSize);
    result.setWeight(bold ? QFont::Bold : QFont::Normal);
    return result;
}

QString licenseText()
{
    QFile file(QStringLiteral(":/assets/fonts/OFL-poppins.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString licensePackage()
{
    return QStringLiteral("@fontsource/poppins");
}

} // namespace PrintFonts
