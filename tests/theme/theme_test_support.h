#pragma once

// Helpers shared by the theme tests: a settings box in a temporary directory, a capture of the
// settings service's debug log, a service decorator that records saves, and the documented
// catalogue of settings (tests/theme/data/setting_catalogue.txt).

#include "theme/theme_service_vessa.h"
#include "theme/theme_setting_catalogue.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <vessa/vessa.h>

// One engine, one directory, one ThemeServiceVessa; reopen() simulates a restart of the program
// on the same directory.
class TestBox
{
public:
    TestBox();
    ~TestBox();

    // Starts (or restarts) the engine and the service; init() runs when `initialise` is true.
    void reopen(bool initialise = true);
    // Ends the current engine: waits for its disk work and releases its files.
    void shutdown();

    ThemeServiceVessa &service() { return *m_service; }
    vessa::BoxImpl &box() { return *m_service->box(); }
    vessa::VessaImpl &engine() { return *m_engine; }
    QString directory() const { return m_dir.path(); }
    QString boxFilePath() const
    {
        return m_dir.filePath(QStringLiteral("corvello_dashboard.vessa"));
    }

    // The raw bytes of the box file.
    std::vector<std::uint8_t> fileBytes() const;
    // Appends raw bytes to the box file (with no engine holding it).
    void appendToFile(const std::vector<std::uint8_t> &bytes) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<vessa::VessaImpl> m_engine;
    std::unique_ptr<ThemeServiceVessa> m_service;
};

// A complete frame with a string key whose value is one type id byte and a binary64 integer
// payload (what an enumeration or colour adapter writes).
std::vector<std::uint8_t> rawIntegerFrame(const std::string &key, std::uint8_t typeId,
                                          std::int64_t payload);

// Collects the lines written to the "quillary.theme.service" log while it exists.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;

private:
    struct State;
    static State *s_state;
};

// Forwards to another service and records every save in order.
class RecordingThemeService : public ThemeService
{
public:
    explicit RecordingThemeService(ThemeService &inner)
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

    QStringList savedKeys() const;

    struct Save
    {
        QString key;
        quillary::SettingValue value;
    };
    std::vector<Save> saves;

private:
    ThemeService &m_inner;
};

// One line of the documented catalogue.
struct DocumentedSetting
{
    QString key;
    QString type; // e.g. "colour role or null"
    QString defaultValue; // e.g. "null", "materialBaseline", "0xFF004881"
};

std::vector<DocumentedSetting> documentedSettings();

// A value of the setting's type that differs from its default.
quillary::SettingValue nonDefaultValue(const ThemeSettingDescriptor &setting);
