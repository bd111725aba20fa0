#pragma once

#include "core/locale_choice.h"

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcLocalization)

// The localisation layer: the current language, its translations and the remembered choice.
class Localization : public QObject
{
    Q_OBJECT

public:
    static Localization &instance();

    // Chooses the start locale (saved choice, else the first display language with a
    // catalogue, else English) and loads its translations.
    void initialize(const QList<LocaleCode> &displayLanguages);
    // Switches language: loads the translations, remembers the choice, notifies.
    void setLocale(const LocaleCode &locale);
    LocaleCode locale() const { return m_locale; }
    bool isRightToLeft() const;

    // The text of a dotted key in the current language with each "{}" replaced by the next
    // argument. A key missing there writes one warning to the debug log and takes the English
    // text; the key itself only when English has no text for it either.
    QString translate(const QString &key, const QStringList &args = {}) const;

    // Replaces the translations directly (tests).
    void setTranslations(const LocaleCode &locale, const QVariantMap &translations);

    static std::optional<LocaleCode> savedLocale();

signals:
    void localeChanged();

private:
    Localization() = default;
    void load(const LocaleCode &locale);

    LocaleCode m_locale = fallbackLocale();
    QVariantMap m_translations;
};

// Shorthand used by every screen: trKey("menu.ecommerce"), trKey("ecommerce.totalSpent", {"250"}).
QString trKey(const char *key, const QStringList &args = {});
QString trKey(const QString &key, const QStringList &args = {});
