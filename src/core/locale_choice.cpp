/*
 * Turns platform locale names into LocaleCode values, canonicalising obsolete language and country
 * codes. It also picks the start locale by matching the saved choice, then the display languages,
 * against the supported list, first exactly and then by language alone. Language codes are
 * lower-cased, country codes upper-cased and scripts title-cased, so comparisons with the
 * defaulted operator== are case-consistent.
 */
#include "core/locale_choice.h"

#include <QHash>
#include <QRegularExpression>

namespace {
// Deprecated ISO codes that platforms still report, mapped to their current form.
QString canonicalLanguage(const QString &code)
{
    static const QHash<QString, QString> map {{"iw", "he"}, {"in", "id"}, {"ji", "yi"},
                                              {"jw", "jv"}, {"mo", "ro"}, {"tl", "fil"}};
    const QString lower = code.toLower();
    return map.value(lower, lower);
}

QString canonicalCountry(const QString &code)
{
    static const QHash<QString, QString> map {{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"},
                                              {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
    const QString upper = code.toUpper();
    return map.value(upper, upper);
}
} // namespace

LocaleCode LocaleCode::fromName(const QString &name)
{
    LocaleCode code;
    // Both separators are accepted. "zh-Hant-TW" splits into zh, Hant, TW, and empty pieces such
    // as those from "en--US" are skipped.
    const QStringList parts
        = name.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return code;
    code.language = canonicalLanguage(parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // A four-letter part counts as a script only before any country is set. After the first
        // country, any further parts are ignored, so "es_MX_x" gives es/MX.
        if (part.size() == 4 && code.script.isEmpty() && code.country.isEmpty())
            code.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (code.country.isEmpty())
            code.country = canonicalCountry(part);
    }
    return code;
}

LocaleCode LocaleCode::fromQLocale(const QLocale &locale)
{
    // bcp47Name drops the country when it is the language's default, so build it from parts.
    LocaleCode code;
    // QLocale::name() has the form "es_MX". The country is taken only when the locale names a
    // specific one.
    const QStringList parts = locale.name().split(QLatin1Char('_'));
    code.language = canonicalLanguage(parts.value(0));
    if (parts.size() > 1 && locale.country() != QLocale::AnyCountry)
        code.country = canonicalCountry(parts.value(1));
    return code;
}

QString LocaleCode::toString() const
{
    QString out = language;
    if (!script.isEmpty())
        out += QLatin1Char('_') + script;
    if (!country.isEmpty())
        out += QLatin1Char('_') + country;
    return out;
}

QList<LocaleCode> displayLanguages(const QLocale &locale)
{
    QList<LocaleCode> out;
    for (const QString &name : locale.uiLanguages()) {
        const LocaleCode code = LocaleCode::fromName(name);
        // Names that canonicalise alike, such as "en-US" and "en_US", are kept once, at the first
        // position.
        if (!code.language.isEmpty() && !out.contains(code))
            out << code;
    }
    return out;
}

namespace {
std::optional<LocaleCode> match(const LocaleCode &wanted, const QList<LocaleCode> &supported)
{
    // Against supported {en, es}, a wanted es_MX finds no exact match; the second loop then
    // returns es.
    for (const LocaleCode &candidate : supported) {
        if (candidate == wanted)
            return candidate;
    }
    for (const LocaleCode &candidate : supported) {
        if (candidate.language == wanted.language)
            return candidate;
    }
    return std::nullopt;
}
} // namespace

LocaleCode chooseStartLocale(const std::optional<LocaleCode> &saved,
                             const QList<LocaleCode> &display, const QList<LocaleCode> &supported,
                             const LocaleCode &fallback)
{
    if (saved) {
        // The fallback is accepted even though it is absent from the supported list.
        if (*saved == fallback)
            return fallback;
        if (const auto found = match(*saved, supported))
            return *found;
    }
    for (const LocaleCode &wanted : display) {
        if (const auto found = match(wanted, supported))
            return *found;
    }
    // The fallback parameter is used only for the saved-choice check; nothing matched still means
    // English.
    return englishLocale();
}

QList<LocaleCode> supportedLocales()
{
    return {{"en", {}, {}}, {"ar", {}, {}}, {"es", {}, {}},
            {"hi", {}, {}}, {"zh", {}, {}}, {"bn", {}, {}}};
}

LocaleCode fallbackLocale()
{
    return {"de", {}, {}};
}

LocaleCode englishLocale()
{
    return {"en", {}, {}};
}
