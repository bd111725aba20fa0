#pragma once

#include "theme/adapters/setting_value.h"
#include "theme/theme_setting_role.h"

#include <QAnyStringView>
#include <QString>
#include <span>

class ThemeController;

// One persisted setting as seen at run time.
struct ThemeSettingDescriptor
{
    const char *key; // storage key
    const char *property; // getter name (differs from the key for five settings)
    quillary::ThemeSettingRole role;
    const quillary::SettingType *type;
    quillary::SettingValue defaultValue;
    quillary::SettingValue (*get)(const ThemeController &);
    // Applies a value that `type` accepts, following the setting's setter rule (the dark
    // reference colours never notify; custom colours are stored as given).
    void (*set)(ThemeController &, const quillary::SettingValue &, bool notify);
};

// All persisted theme settings, in catalogue (loading) order, generated from theme_settings.def.
class ThemeSettingCatalogue
{
public:
    static std::span<const ThemeSettingDescriptor> all();
    // By storage key, or by property name for the settings whose property differs from the key.
    static const ThemeSettingDescriptor *find(QAnyStringView name);
};

// Sets one setting from text, through the controller's setter (so the value is also stored):
// enumeration choices by name, colours as 0xAARRGGBB, numbers, true/false, and null for a
// nullable setting. Returns false and a one-line reason in *error for an unknown key or a
// value that does not fit the setting's type.
bool applySettingFromString(ThemeController &controller, const QString &key, const QString &text,
                            QString *error = nullptr);
