#include "core/localization.h"

#include "core/codegen_loader.h"

#include <QSettings>

Q_LOGGING_CATEGORY(lcLocalization, "quillary.localization")

namespace {
const QString kTranslationsPath = QStringLiteral("assets/translations");
const QString kSavedLocaleKey = QStringLiteral("localization/locale");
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

void Localization::initialize(const LocaleCode &system)
{
    load(chooseStartLocale(savedLocale(), system, supportedLocales(), fallbackLocale()));
}

void Localization::load(const LocaleCode &locale)
{
    m_locale = locale;
    m_translations = CodegenLoader::load(kTranslationsPath, locale).value_or(QVariantMap());
}

void Localization::setLocale(const LocaleCode &locale)
{
    load(locale);
    QSettings settings;
    settings.setValue(kSavedLocaleKey, locale.toString());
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
    return m_locale.language == QLatin1String("ar");
}

QString Localization::translate(const QString &key, const QStringList &args) const
{
    QVariant node = m_translations;
    for (const QString &part : key.split(QLatin1Char('.'))) {
        if (node.typeId() != QMetaType::QVariantMap) {
            node = QVariant();
            break;
        }
        node = node.toMap().value(part);
    }
    if (node.typeId() != QMetaType::QString) {
        qCWarning(lcLocalization).noquote() << "Localization key [" + key + "] not found";
        return key;
    }
    QString text = node.toString();
    qsizetype from = 0;
    for (const QString &arg : args) {
        const qsizetype at = text.indexOf(QStringLiteral("{}"), from);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        from = at + arg.size();
    }
    return text;
}

QString trKey(const char *key, const QStringList &args)
{
    return Localization::instance().translate(QString::fromUtf8(key), args);
}

QString trKey(const QString &key, const QStringList &args)
{
    return Localization::instance().translate(key, args);
}
