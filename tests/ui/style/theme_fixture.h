#pragma once

// Themes built from settings for the style and component tests: a controller on a service that
// keeps nothing, settings given as text, and the light or dark theme of both builder paths.

#include "theme_controller.h"
#include "theme_data.h"
#include "theme_service.h"

#include <QString>
#include <initializer_list>
#include <utility>

class NullThemeService : public ThemeService
{
public:
    void init() override { }
    using ThemeService::load;
    quillary::SettingValue load(const QString &, const quillary::SettingValue &defaultValue,
                                const quillary::SettingType &) override
    {
        return defaultValue;
    }
    void save(const QString &, const quillary::SettingValue &) override { }
};

class ThemeFixture
{
public:
    ThemeFixture();

    ThemeController &controller() { return m_controller; }
    // Applies a setting from text; fails the current test on an unknown key or bad value.
    void set(const QString &key, const QString &value);
    void set(std::initializer_list<std::pair<const char *, const char *>> settings);

    // The theme the application would install for the mode (builder path per
    // "useFlexColorScheme").
    quillary::ThemeData light() const;
    quillary::ThemeData dark() const;
    quillary::ThemeData theme(bool dark) const { return dark ? this->dark() : light(); }

private:
    NullThemeService m_service;
    ThemeController m_controller {m_service};
};
