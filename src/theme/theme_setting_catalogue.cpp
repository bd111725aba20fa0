/*
 * Builds, once, a static table of setting descriptors from theme_settings.def. Each descriptor
 * holds a key, a property name, a role, a type and a default, plus getter and setter lambdas. The
 * setter converts a SettingValue to the setting's C++ type and dispatches on the role through the
 * QUILLARY_CATALOGUE_SET_ macros. find() resolves storage keys before property names, and
 * applySettingFromString parses text against the setting's type and applies it with notification.
 */
#include "theme/theme_setting_catalogue.h"

#include "theme/theme_controller.h"

#include <vector>

// The setter rule of each role, applied to `typed`, a value already converted to the setting's
// type.
#define QUILLARY_CATALOGUE_SET_Plain(key, property, setter) c.setter(typed, notify);
#define QUILLARY_CATALOGUE_SET_TextField(key, property, setter) c.setter(typed, notify);
// Dark reference setters take no notify flag, so notify is ignored for them.
#define QUILLARY_CATALOGUE_SET_DarkRef(key, property, setter) c.setter(typed);
// Custom colours have no public setter, so they go through the controller's private update(). That
// works because the catalogue is a friend, and it still informs the observer and saves.
#define QUILLARY_CATALOGUE_SET_Custom(key, property, setter)                                       \
    c.update(c.m_##property, typed, key, notify);
// The application only ever turns the seed flag off (with its own rule); turning it on is
// possible here so that a state can be set up from outside.
#define QUILLARY_CATALOGUE_SET_SeedFlag(key, property, setter)                                     \
    if (typed)                                                                                     \
        c.update(c.m_##property, typed, key, notify);                                              \
    else                                                                                           \
        c.setter(false);

std::span<const ThemeSettingDescriptor> ThemeSettingCatalogue::all()
{
    using namespace quillary;
    // A function-local static is initialised once on first use. The span and every descriptor
    // pointer therefore stay valid for the program's life. A value that readSettingValue cannot
    // convert is dropped without any change or error.
    static const std::vector<ThemeSettingDescriptor> catalogue = {
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    ThemeSettingDescriptor {key,                                                                   \
                            #property,                                                             \
                            ThemeSettingRole::role,                                                \
                            &settingTypeOf<type>(),                                                \
                            toSettingValue(type(def)),                                             \
                            [](const ThemeController &c) { return toSettingValue(c.property()); }, \
                            [](ThemeController &c, const SettingValue &value, bool notify) {       \
                                type typed {};                                                     \
                                if (!readSettingValue(value, typed))                               \
                                    return;                                                        \
                                QUILLARY_CATALOGUE_SET_##role(key, property, setter)               \
                            }},
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
    };
    return catalogue;
}

const ThemeSettingDescriptor *ThemeSettingCatalogue::find(QAnyStringView name)
{
    // The key pass runs first, so a name that is one setting's key and another's property resolves
    // by key. Matching is case-sensitive.
    const auto settings = all();
    for (const auto &setting : settings) {
        if (QAnyStringView::equal(name, QLatin1String(setting.key)))
            return &setting;
    }
    for (const auto &setting : settings) {
        if (QAnyStringView::equal(name, QLatin1String(setting.property)))
            return &setting;
    }
    return nullptr;
}

// Accepts property names as well as storage keys, because it uses find() without the key check
// that theme-file reading adds.
bool applySettingFromString(ThemeController &controller, const QString &key, const QString &text,
                            QString *error)
{
    const auto *setting = ThemeSettingCatalogue::find(key);
    if (!setting) {
        if (error)
            *error = QStringLiteral("unknown setting \"%1\"").arg(key);
        return false;
    }
    std::string reason;
    const auto value
        = quillary::parseSettingValue(*setting->type, text.trimmed().toStdString(), &reason);
    if (!value) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(key, QString::fromStdString(reason));
        return false;
    }
    // Notifies through the setter. It returns true once the text parsed, even when the setter left
    // the value unchanged.
    setting->set(controller, *value, true);
    return true;
}
