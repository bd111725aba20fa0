#pragma once

// A theme controller on an in-memory settings service, for building themes in tests.

#include "theme/data/theme_data.h"
#include "theme/theme_controller.h"
#include "theme/theme_service.h"

#include <QString>
#include <initializer_list>
#include <utility>

// Keeps nothing: every load yields the default, every save is dropped.
class MemoryThemeService : public ThemeService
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

// A controller holding the catalogue defaults.
class SettingsFixture
{
public:
    SettingsFixture();

    ThemeController &controller() { return m_controller; }
    const ThemeController &controller() const { return m_controller; }
    // Applies settings given as text ("schemeIndex", "0"); fails the test on a bad key or value.
    void set(const QString &key, const QString &value);
    void set(std::initializer_list<std::pair<const char *, const char *>> settings);

private:
    MemoryThemeService m_service;
    ThemeController m_controller {m_service};
};

// The name of the first ThemeData field (top level or "component.field") where a and b differ,
// or an empty string when they are equal; for readable failure messages.
QString firstDifference(const quillary::ThemeData &a, const quillary::ThemeData &b);
