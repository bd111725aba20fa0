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

// The locale to start with: the saved one if any, otherwise the system locale, matched against
// the supported locales in order (full match first, then language code), else the fallback.
LocaleCode chooseStartLocale(const std::optional<LocaleCode> &saved, const LocaleCode &system,
                             const QList<LocaleCode> &supported, const LocaleCode &fallback);

// "en", "ar", "es", "hi", "zh", "bn"
QList<LocaleCode> supportedLocales();
LocaleCode fallbackLocale();
