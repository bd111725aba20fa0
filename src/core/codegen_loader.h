#pragma once

#include "core/locale_choice.h"

#include <QVariantMap>
#include <optional>

// Serves the translations compiled into the program: one nested map per language.
class CodegenLoader
{
public:
    // The language map for `locale` (keyed by its text form, e.g. "es"), or nothing when the
    // catalogue has no such language. `path` is accepted for the loader interface and ignored.
    static std::optional<QVariantMap> load(const QString &path, const LocaleCode &locale);

    // Languages present in the catalogue.
    static QStringList languages();
};
