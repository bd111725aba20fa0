#pragma once

#include "core/codegen_loader.h"
#include "core/localization.h"

// Serves the catalogue's translations of `language` ("en", "ar", ...) to trKey.
inline void useLanguage(const QString &language)
{
    const LocaleCode locale {language, {}, {}};
    Localization::instance().setTranslations(
        locale,
        CodegenLoader::load(QStringLiteral("assets/translations"), locale).value_or(QVariantMap()));
}
