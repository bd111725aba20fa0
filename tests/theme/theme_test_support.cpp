/*
 * Test helpers for the theme and UI tests. TestBox owns a temporary directory, a storage engine
 * and a ThemeServiceVessa on it, and rebuilds them on reopen() to act like a program restart.
 * Alongside it are a raw frame builder for writing hand-made records into the box file and a
 * capture of one log category through a Qt message handler. The last helpers are a reader for the
 * documented setting catalogue and a way to pick a value that differs from a setting's default.
 */
#include "tests/theme/theme_test_support.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>
#include <gtest/gtest.h>
#include <vessa/binary_writer.h>
#include <vessa/frame_codec.h>

TestBox::TestBox()
{
    reopen();
}

TestBox::~TestBox()
{
    shutdown();
}

void TestBox::reopen(bool initialise)
{
    // The old service is flushed and released first, so it never shares the directory with the new
    // engine.
    shutdown();
    m_engine = std::make_unique<vessa::VessaImpl>();
    const QString dir = m_dir.path();
    // The service name matches the file name in boxFilePath(). The directory is captured by value
    // so the lambda does not depend on `this`.
    m_service = std::make_unique<ThemeServiceVessa>(
        QStringLiteral("corvello_dashboard"), [dir] { return dir; }, m_engine.get());
    if (initialise)
        m_service->init();
}

void TestBox::shutdown()
{
    // The flush comes before the reset so pending writes reach the file. The service goes before
    // the engine because it was built with the engine's pointer.
    if (m_service)
        m_service->flush();
    m_service.reset();
    m_engine.reset();
}

std::vector<std::uint8_t> TestBox::fileBytes() const
{
    QFile file(boxFilePath());
    // A file that is absent or cannot be opened gives an empty vector.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

void TestBox::appendToFile(const std::vector<std::uint8_t> &bytes) const
{
    QFile file(boxFilePath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
}

std::vector<std::uint8_t> rawIntegerFrame(const std::string &key, std::uint8_t typeId,
                                          std::int64_t payload)
{
    vessa::BinaryWriterImpl writer;
    // The frame is a length word, a key tag, the key's length byte and bytes, the type id and the
    // integer, followed by a CRC.
    writer.writeUint32(0); // length, patched below
    writer.writeByte(1); // string key
    writer.writeByte(static_cast<std::uint8_t>(key.size()));
    writer.writeBytes(reinterpret_cast<const std::uint8_t *>(key.data()), key.size());
    writer.writeByte(typeId);
    writer.writeInt(payload);
    // The length covers everything written so far plus the 4 bytes of the CRC that follows. The
    // CRC is then taken over all the bytes before it, the patched length included.
    writer.patchUint32(0, static_cast<std::uint32_t>(writer.size() + 4));
    writer.writeUint32(vessa::frame_codec::crc32(writer.data(), writer.size()));
    return writer.toBytes();
}

struct LogCapture::State
{
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

LogCapture::State *LogCapture::s_state = nullptr;

LogCapture::LogCapture()
{
    // The handler cannot capture, so it reaches the state through the static pointer. Only one
    // capture can be live at a time.
    s_state = new State;
    s_state->previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &message) {
            // Messages from other categories are dropped here. They are not passed on to the
            // previous handler.
            if (qstrcmp(context.category, "quillary.theme.service") != 0)
                return;
            // The handler may run on any thread that logs, so appends and reads share the mutex.
            QMutexLocker lock(&s_state->mutex);
            s_state->lines << message;
        });
}

LogCapture::~LogCapture()
{
    // The previous handler goes back before the state is freed, so no message can reach deleted
    // state.
    qInstallMessageHandler(s_state->previous);
    delete s_state;
    s_state = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&s_state->mutex);
    return s_state->lines;
}

QStringList RecordingThemeService::savedKeys() const
{
    QStringList keys;
    for (const auto &save : saves)
        keys << save.key;
    return keys;
}

std::vector<DocumentedSetting> documentedSettings()
{
    // An unreadable file gives an empty list rather than a failure.
    QFile file(QStringLiteral(QUILLARY_THEME_TEST_DATA "/setting_catalogue.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<DocumentedSetting> settings;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank lines and `#` comments are skipped. A line that does not split into exactly three
        // `|` parts is dropped without notice.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'|');
        if (parts.size() == 3)
            settings.push_back({parts[0], parts[1], parts[2]});
    }
    return settings;
}

quillary::SettingValue nonDefaultValue(const ThemeSettingDescriptor &setting)
{
    using namespace quillary;
    const SettingType &type = *setting.type;
    const SettingValue &current = setting.defaultValue;
    // Choices are compared by their described text, so the choice that names the default is passed
    // over.
    if (!type.choices.empty()) {
        // The first choice whose name differs from the default's.
        const std::string defaultText = describeSettingValue(current);
        for (const auto choice : type.choices) {
            auto value = parseSettingValue(type, choice);
            if (value && describeSettingValue(*value) != defaultText)
                return *value;
        }
    }
    if (type.alternative == settingTypeOf<bool>().alternative)
        return SettingValue {!(std::holds_alternative<bool>(current) && std::get<bool>(current))};
    // An integer default gains 1, so 10 becomes 11. A default of another kind, such as null, gives
    // 7.
    if (type.alternative == settingTypeOf<int>().alternative)
        return SettingValue {std::holds_alternative<std::int64_t>(current)
                                 ? std::get<std::int64_t>(current) + 1
                                 : std::int64_t(7)};
    // A double default gains 0.5. Any other default gives 4.5.
    if (type.alternative == settingTypeOf<double>().alternative)
        return SettingValue {
            std::holds_alternative<double>(current) ? std::get<double>(current) + 0.5 : 4.5};
    if (type.alternative == settingTypeOf<ArgbColor>().alternative)
        return SettingValue {ArgbColor(0xFF123456)};
    // A type with no case above fails the current test and returns the default unchanged.
    ADD_FAILURE() << "no value for " << setting.key;
    return current;
}
