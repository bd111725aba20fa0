#pragma once

// A theme controller over a real settings box in a temporary directory, with the settings
// service's saves recorded in call order.

#include "theme/theme_controller.h"
#include "theme/theme_service_vessa.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace vessa {
class VessaImpl;
}

// Forwards to the box-backed service and records every save.
class RecordingService : public ThemeService
{
public:
    explicit RecordingService(ThemeService &inner)
        : m_inner(inner)
    { }

    void init() override { m_inner.init(); }
    using ThemeService::load;
    quillary::SettingValue load(const QString &key, const quillary::SettingValue &defaultValue,
                                const quillary::SettingType &type) override
    {
        return m_inner.load(key, defaultValue, type);
    }
    void save(const QString &key, const quillary::SettingValue &value) override
    {
        saves.push_back({key, value});
        m_inner.save(key, value);
    }

    struct Save
    {
        QString key;
        quillary::SettingValue value;
        bool operator==(const Save &) const = default;
    };
    std::vector<Save> saves;

private:
    ThemeService &m_inner;
};

class TestSettings
{
public:
    TestSettings();
    ~TestSettings();

    ThemeController &controller() { return *m_controller; }
    RecordingService &recorder() { return *m_recorder; }

    // Waits for the box's disk work, then starts afresh on the same directory with every
    // setting loaded from the file (as the next start of the program would).
    void restart();

private:
    void start();
    void stop();

    QTemporaryDir m_dir;
    std::unique_ptr<vessa::VessaImpl> m_engine;
    std::unique_ptr<ThemeServiceVessa> m_service;
    std::unique_ptr<RecordingService> m_recorder;
    std::unique_ptr<ThemeController> m_controller;
};

// Printing a save in assertion messages.
void PrintTo(const RecordingService::Save &save, std::ostream *os);
