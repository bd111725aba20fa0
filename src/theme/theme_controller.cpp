/*
 * Keeps the theme settings as members generated from theme_settings.def, where each entry gives a
 * role, a storage key, a member, a setter, a type and a default. The table is expanded several
 * times, with per-role macros, to produce setters, loading and resets. Values are loaded from the
 * theme service. Multi-setting operations bracket their work with batchBegan and batchEnded on the
 * observer when one is set, and emit changed once at the end instead of per setting. The platform
 * and fake-web preview overrides live only in memory.
 */
#include "theme/theme_controller.h"

#include "theme/theme_setting_catalogue.h"
#include "theme/theme_setting_history.h"

ThemeController::ThemeController(ThemeService &themeService, QObject *parent)
    : QObject(parent)
    , m_themeService(themeService)
    , m_history(new ThemeSettingHistory(*this, this))
{ }

// Setters of the table's settings.
#define QUILLARY_THEME_SETTER_Plain(key, property, setter, type)                                   \
    void ThemeController::setter(type value, bool notify)                                          \
    {                                                                                              \
        update(m_##property, value, key, notify);                                                  \
    }
// TextField settings get the same two-argument setter as Plain ones.
#define QUILLARY_THEME_SETTER_TextField(key, property, setter, type)                               \
    QUILLARY_THEME_SETTER_Plain(key, property, setter, type)
// DarkRef setters take no notify argument and always pass false to update.
#define QUILLARY_THEME_SETTER_DarkRef(key, property, setter, type)                                 \
    void ThemeController::setter(type value)                                                       \
    {                                                                                              \
        update(m_##property, value, key, false);                                                   \
    }
// No setter is generated here for SeedFlag or Custom roles.
#define QUILLARY_THEME_SETTER_SeedFlag(key, property, setter, type)
#define QUILLARY_THEME_SETTER_Custom(key, property, setter, type)
// The role token picks which setter macro expands for each table entry.
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    QUILLARY_THEME_SETTER_##role(key, property, setter, type)
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING

void ThemeController::loadAll()
{
// Each member takes its stored value, or its table default converted to its type.
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    m_##property = m_themeService.load<type>(QStringLiteral(key), type(def));
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
    // The preview overrides are not stored, so loading clears them; one changed signal follows.
    m_platform.reset();
    m_fakeIsWeb.reset();
    emit changed();
}

// Only TextField entries expand to calls, each made with notify false.
void ThemeController::setTextFieldToDefaults()
{
#define QUILLARY_THEME_TEXT_FIELD_RESET_TextField(setter, type, def) setter(type(def), false);
#define QUILLARY_THEME_TEXT_FIELD_RESET_Plain(setter, type, def)
#define QUILLARY_THEME_TEXT_FIELD_RESET_SeedFlag(setter, type, def)
#define QUILLARY_THEME_TEXT_FIELD_RESET_DarkRef(setter, type, def)
#define QUILLARY_THEME_TEXT_FIELD_RESET_Custom(setter, type, def)
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    QUILLARY_THEME_TEXT_FIELD_RESET_##role(setter, type, def)
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
}

void ThemeController::resetAllToDefaults()
{
    if (m_observer)
        m_observer->batchBegan();
    // In catalogue order; the text-field group is restored as one step where it begins.
    bool textFieldsDone = false;
#define QUILLARY_THEME_RESET_Plain(setter, type, def) setter(type(def), false);
#define QUILLARY_THEME_RESET_TextField(setter, type, def)                                          \
    if (!textFieldsDone) {                                                                         \
        setTextFieldToDefaults();                                                                  \
        textFieldsDone = true;                                                                     \
    }
// SeedFlag setters take only the value.
#define QUILLARY_THEME_RESET_SeedFlag(setter, type, def) setter(type(def));
#define QUILLARY_THEME_RESET_DarkRef(setter, type, def)
#define QUILLARY_THEME_RESET_Custom(setter, type, def)
#define QUILLARY_SETTING(role, key, property, setter, type, def)                                   \
    QUILLARY_THEME_RESET_##role(setter, type, def)
#include "theme/theme_settings.def"
#undef QUILLARY_SETTING
    // The preview overrides are cleared silently, so the single changed below covers the whole
    // reset.
    setPlatform(std::nullopt, false);
    setFakeIsWeb(std::nullopt, false);
    if (m_observer)
        m_observer->batchEnded();
    emit changed();
}

// Returns whether any setting changed. Changes with no setting, or with a value the setting's type
// does not accept, are skipped, and so are changes equal to the current value. The batch markers
// go to the observer even when nothing changes, but changed is emitted only if something did.
bool ThemeController::applySettings(std::span<const ThemeSettingChange> changes)
{
    if (m_observer)
        m_observer->batchBegan();
    bool any = false;
    for (const auto &change : changes) {
        if (!change.setting || !change.setting->type->accepts(change.value))
            continue;
        if (change.setting->get(*this) == change.value)
            continue;
        // notify is false, so the single changed after the loop stands for all the changes.
        change.setting->set(*this, change.value, false);
        any = true;
    }
    if (m_observer)
        m_observer->batchEnded();
    if (any)
        emit changed();
    return any;
}

// Works in one direction only. Passing true, or calling when the flag is already off, does
// nothing. Turning it off copies the light primary, secondary and tertiary colours into the dark
// references.
void ThemeController::setCustomUsesDarkColorsForSeed(bool value)
{
    if (value || !m_customUsesDarkColorsForSeed)
        return;
    if (m_observer)
        m_observer->settingChanged("customUsesDarkColorsForSeed", quillary::toSettingValue(true));
    m_customUsesDarkColorsForSeed = false;
    setCustomPrimaryDarkRef(m_customPrimaryLight);
    setCustomSecondaryDarkRef(m_customSecondaryLight);
    setCustomTertiaryDarkRef(m_customTertiaryLight);
    // The flag is saved directly, bypassing update.
    m_themeService.save(QStringLiteral("customUsesDarkColorsForSeed"),
                        quillary::toSettingValue(false));
}

void ThemeController::setPlatform(std::optional<quillary::TargetPlatform> platform, bool notify)
{
    // An unchanged value neither stores nor emits.
    if (m_platform == platform)
        return;
    m_platform = platform;
    if (notify)
        emit changed();
}

void ThemeController::setFakeIsWeb(std::optional<bool> value, bool notify)
{
    if (m_fakeIsWeb == value)
        return;
    m_fakeIsWeb = value;
    if (notify)
        emit changed();
}

// Both overrides are cleared silently, then changed is emitted once, even when neither was set.
void ThemeController::resetFakePlatform()
{
    setFakeIsWeb(std::nullopt, false);
    setPlatform(std::nullopt, false);
    emit changed();
}

void ThemeController::setRecentColors(const QList<quillary::ArgbColor> &colors)
{
    // Stores the list without emitting changed or saving it.
    m_recentColors = colors;
}

void ThemeController::setLanguage()
{
    emit changed();
}

// The custom scheme's app bar colour is its secondary container colour.
quillary::CustomScheme ThemeController::customScheme() const
{
    // Both brightnesses come straight from the light and dark members, and swapOnMaterial3 is
    // false for both.
    return {.name = QStringLiteral("Custom"),
            .description = QStringLiteral("Define a custom color scheme"),
            .light = {.primary = m_customPrimaryLight,
                      .primaryContainer = m_customPrimaryContainerLight,
                      .primaryReference = m_customPrimaryLightRef,
                      .secondary = m_customSecondaryLight,
                      .secondaryContainer = m_customSecondaryContainerLight,
                      .secondaryReference = m_customSecondaryLightRef,
                      .tertiary = m_customTertiaryLight,
                      .tertiaryContainer = m_customTertiaryContainerLight,
                      .tertiaryReference = m_customTertiaryLightRef,
                      .appBarColor = m_customSecondaryContainerLight,
                      .error = m_customErrorLight,
                      .errorContainer = m_customErrorContainerLight,
                      .swapOnMaterial3 = false},
            .dark = {.primary = m_customPrimaryDark,
                     .primaryContainer = m_customPrimaryContainerDark,
                     .primaryReference = m_customPrimaryDarkRef,
                     .secondary = m_customSecondaryDark,
                     .secondaryContainer = m_customSecondaryContainerDark,
                     .secondaryReference = m_customSecondaryDarkRef,
                     .tertiary = m_customTertiaryDark,
                     .tertiaryContainer = m_customTertiaryContainerDark,
                     .tertiaryReference = m_customTertiaryDarkRef,
                     .appBarColor = m_customSecondaryContainerDark,
                     .error = m_customErrorDark,
                     .errorContainer = m_customErrorContainerDark,
                     .swapOnMaterial3 = false}};
}
