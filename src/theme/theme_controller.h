#pragma once

#include <QList>
#include <QObject>

// moc cannot parse the C++20 standard headers that the value types use; it needs none of them.
#ifndef Q_MOC_RUN
#include "theme/adapters/setting_value.h"
#include "theme/custom_scheme.h"
#include "theme/target_platform.h"
#include "theme/theme_service.h"

#include <optional>
#include <span>
#endif

class ThemeSettingCatalogue;
class ThemeSettingHistory;
struct ThemeSettingDescriptor;

#ifndef Q_MOC_RUN
// Told about every stored change of a persisted setting (undo history). Calls are cheap and come
// before the value changes; a batch brackets changes that form one user action.
class ThemeChangeObserver
{
public:
    virtual ~ThemeChangeObserver() = default;
    virtual void settingChanged(const char *key, const quillary::SettingValue &before) = 0;
    virtual void batchBegan() = 0;
    virtual void batchEnded() = 0;
};

// One value to apply to a setting (a value its type accepts).
struct ThemeSettingChange
{
    const ThemeSettingDescriptor *setting = nullptr;
    quillary::SettingValue value;
};
#endif

// Holds every theme setting. Properties are named after the settings' keys (a few differ, see
// theme_settings.def); each setter ignores an unchanged value, stores the new one, emits
// changed() unless told not to, and starts saving it under the setting's key without waiting.
class ThemeController : public QObject
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    // The value types that theme_settings.def names.
    using ArgbColor = quillary::ArgbColor;
    template<class T> using Nullable = quillary::Nullable<T>;
#define QUILLARY_THEME_USE_TYPE(T) using T = quillary::T;
    QUILLARY_SETTING_ENUM_TYPES(QUILLARY_THEME_USE_TYPE)
#undef QUILLARY_THEME_USE_TYPE

    explicit ThemeController(ThemeService &themeService, QObject *parent = nullptr);

    ThemeService &themeService() const
    {
        return m_themeService;
    }

    // Reads every setting from the service in catalogue order, clears the platform preview and
    // emits changed() once.
    void loadAll();
    // Restores the 33 text-field settings without notifying.
    void setTextFieldToDefaults();
    // Restores every setting except the custom colours, ends the platform preview and emits
    // changed() once. Only settings whose value changes are written.
    void resetAllToDefaults();
    // Applies several values as one change: each through its setter rule without notifying,
    // then one notification when anything changed. Returns whether anything changed.
    bool applySettings(std::span<const ThemeSettingChange> changes);

    // The observer of stored changes (the undo history installs itself); null for none.
    void setChangeObserver(ThemeChangeObserver *observer)
    {
        m_observer = observer;
    }
    // Undo and redo of setting changes.
    ThemeSettingHistory &history() const
    {
        return *m_history;
    }

    // One getter per setting.
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    type property() const                                                                          \
    {                                                                                              \
        return m_##property;                                                                       \
    }
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING

    // Setters; the custom colours have none except the dark references (which never notify).
#define QUILLARY_THEME_SETTER_Plain(setter, type) void setter(type value, bool notify = true);
#define QUILLARY_THEME_SETTER_TextField(setter, type) void setter(type value, bool notify = true);
#define QUILLARY_THEME_SETTER_DarkRef(setter, type) void setter(type value);
#define QUILLARY_THEME_SETTER_SeedFlag(setter, type)
#define QUILLARY_THEME_SETTER_Custom(setter, type)
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    QUILLARY_THEME_SETTER_##role(setter, type)
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
#endif

    // Turning the flag off makes the dark reference colours follow the light main colours.
    // The application never turns it on; passing true does nothing.
    void setCustomUsesDarkColorsForSeed(bool value);

    // Platform preview: null means the real platform / no web override. Never persisted.
    std::optional<quillary::TargetPlatform> platform() const
    {
        return m_platform;
    }
    void setPlatform(std::optional<quillary::TargetPlatform> platform, bool notify = true);
    std::optional<bool> fakeIsWeb() const
    {
        return m_fakeIsWeb;
    }
    void setFakeIsWeb(std::optional<bool> value, bool notify = true);
    // Ends the platform preview with one notification.
    void resetFakePlatform();

    // Colours recently picked in the colour picker; neither notifies nor persists.
    const QList<quillary::ArgbColor> &recentColors() const
    {
        return m_recentColors;
    }
    void setRecentColors(const QList<quillary::ArgbColor> &colors);

    // Notifies so that everything rebuilds after the interface language changed.
    void setLanguage();

    // The custom colour scheme built from the custom colours (computed on each call).
    quillary::CustomScheme customScheme() const;

signals:
    void changed();

private:
    friend class ThemeSettingCatalogue;

    template<class T> void update(T &member, const T &value, const char *key, bool notify);

    ThemeService &m_themeService;
#ifndef Q_MOC_RUN
    ThemeChangeObserver *m_observer = nullptr;
#endif
    ThemeSettingHistory *m_history = nullptr;

#ifndef Q_MOC_RUN
#define QUILLARY_SETTING(role, key, property, setter, type, def) type m_##property {def};
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
#undef QUILLARY_THEME_SETTER_Plain
#undef QUILLARY_THEME_SETTER_TextField
#undef QUILLARY_THEME_SETTER_DarkRef
#undef QUILLARY_THEME_SETTER_SeedFlag
#undef QUILLARY_THEME_SETTER_Custom
#endif

    std::optional<quillary::TargetPlatform> m_platform;
    std::optional<bool> m_fakeIsWeb;
    QList<quillary::ArgbColor> m_recentColors;
};

#ifndef Q_MOC_RUN
template<class T>
void ThemeController::update(T &member, const T &value, const char *key, bool notify)
{
    if (member == value)
        return;
    if (m_observer)
        m_observer->settingChanged(key, quillary::toSettingValue(member));
    member = value;
    if (notify)
        emit changed();
    m_themeService.save(QLatin1String(key), quillary::toSettingValue(value));
}
#endif
