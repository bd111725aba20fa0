#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// A locale as the localisation layer compares them: language, optional script and country
// codes (e.g. {"zh", "Hant", "TW"}).
struct LocaleCode
{
    QString language;
    QString script;
    QString country;

    static LocaleCode fromName(const QString &name); // "es_MX", "zh-Hant-TW", "ar"
    static LocaleCode fromQLocale(const QLocale &locale);
    // The text form used as the catalogue key: "es" or "es_MX".
    QString toString() const;
    bool operator==(const LocaleCode &) const = default;
};

// The user's display languages, most wanted first (QLocale::uiLanguages(), not the region
// format that numbers and dates follow).
QList<LocaleCode> displayLanguages(const QLocale &locale = QLocale::system());

// The locale to start with. A saved choice wins when it is a supported locale or the fallback
// locale. Otherwise the display languages are tried in order, each against the supported
// locales in order (full match first, then language code); none matching starts in English.
LocaleCode chooseStartLocale(const std::optional<LocaleCode> &saved,
                             const QList<LocaleCode> &display, const QList<LocaleCode> &supported,
                             const LocaleCode &fallback);

// "en", "ar", "es", "hi", "zh", "bn"
QList<LocaleCode> supportedLocales();
// "de": a locale without a catalogue of its own; its texts are the English ones.
LocaleCode fallbackLocale();
// "en": the language whose texts stand in for keys missing from another language.
LocaleCode englishLocale();
