/*
 * Holds the current locale and its translation map in a single instance. It resolves dotted keys,
 * falling back to the English catalogue and then to the key itself. initialize picks and loads a
 * locale without storing it. setLocale loads, stores the choice in QSettings and emits
 * localeChanged. setTranslations swaps the map directly without storing anything.
 */
#include "core/localization.h"

#include "core/codegen_loader.h"

#include <QSettings>

Q_LOGGING_CATEGORY(lcLocalization, "quillary.localization")

namespace {
const QString kTranslationsPath = QStringLiteral("assets/translations");
const QString kSavedLocaleKey = QStringLiteral("localization/locale");

// The text at the end of a dotted key's path, or nothing.
std::optional<QString> lookUp(const QVariantMap &translations, const QString &key)
{
    // "menu.ecommerce" looks up "menu" and then "ecommerce". A non-map step or a non-string leaf
    // gives nothing.
    QVariant node = translations;
    for (const QString &part : key.split(QLatin1Char('.'))) {
        if (node.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        node = node.toMap().value(part);
    }
    if (node.typeId() != QMetaType::QString)
        return std::nullopt;
    return node.toString();
}

QString fillPlaceholders(QString text, const QStringList &args)
{
    qsizetype from = 0;
    for (const QString &arg : args) {
        const qsizetype at = text.indexOf(QStringLiteral("{}"), from);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        // The search resumes after the inserted text, so an argument containing "{}" is not filled
        // again. Extra arguments are dropped and extra placeholders stay as they are.
        from = at + arg.size();
    }
    return text;
}

const QVariantMap &englishTexts()
{
    // The English catalogue is loaded once, on the first miss, and kept for the life of the
    // process.
    static const QVariantMap texts
        = CodegenLoader::load(kTranslationsPath, englishLocale()).value_or(QVariantMap());
    return texts;
}
} // namespace

Localization &Localization::instance()
{
    static Localization localization;
    return localization;
}

std::optional<LocaleCode> Localization::savedLocale()
{
    const QString saved = QSettings().value(kSavedLocaleKey).toString();
    if (saved.isEmpty())
        return std::nullopt;
    return LocaleCode::fromName(saved);
}

void Localization::initialize(const QList<LocaleCode> &displayLanguages)
{
    load(chooseStartLocale(savedLocale(), displayLanguages, supportedLocales(), fallbackLocale()));
}

void Localization::load(const LocaleCode &locale)
{
    m_locale = locale;
    // A locale without a catalogue, such as the fallback "de", gets an empty map, so every key
    // resolves through English.
    m_translations = CodegenLoader::load(kTranslationsPath, locale).value_or(QVariantMap());
}

void Localization::setLocale(const LocaleCode &locale)
{
    load(locale);
    QSettings settings;
    settings.setValue(kSavedLocaleKey, locale.toString());
    // The choice is written out at once, so it is read back by savedLocale on the next start.
    settings.sync();
    emit localeChanged();
}

void Localization::setTranslations(const LocaleCode &locale, const QVariantMap &translations)
{
    m_locale = locale;
    m_translations = translations;
    emit localeChanged();
}

bool Localization::isRightToLeft() const
{
    // Only Arabic among the locales is right-to-left; script and country play no part.
    return m_locale.language == QLatin1String("ar");
}

QString Localization::translate(const QString &key, const QStringList &args) const
{
    if (const std::optional<QString> text = lookUp(m_translations, key))
        return fillPlaceholders(*text, args);
    // The warning is written on every lookup of a missing key.
    qCWarning(lcLocalization).noquote() << "Localization key [" + key + "] not found";
    if (const std::optional<QString> english = lookUp(englishTexts(), key))
        return fillPlaceholders(*english, args);
    return key;
}

QString trKey(const char *key, const QStringList &args)
{
    return Localization::instance().translate(QString::fromUtf8(key), args);
}

QString trKey(const QString &key, const QStringList &args)
{
    return Localization::instance().translate(key, args);
}
