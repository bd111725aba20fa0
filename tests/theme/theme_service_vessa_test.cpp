/*
 * Exercises ThemeServiceVessa end to end against a real box opened through TestBox. Loads of
 * absent keys answer their defaults; saves are visible before flush and survive a reopen. Type
 * mismatches and use before init are logged as a fixed four-line block and answer the default, and
 * a failed write is logged and reverted. Init reports decode, lock and directory-provider failures
 * as exceptions. LogCapture gathers the service's log lines so each test can compare them exactly,
 * and shutdown and reopen let a test edit the file between sessions.
 */
#include "tests/theme/theme_test_support.h"
#include "theme/adapters/setting_value_codec.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <vessa/value_json.h>
#include <vessa/vessa_error.h>

using namespace quillary;

namespace {

// Builds the block the service logs when a load fails: a header, then the error message, the key
// and the default rendered as text. Tests compare captured lines against it exactly, so any change
// to the service's wording must be mirrored here.
const QStringList wrongTypeLines(const QString &error, const QString &key,
                                 const QString &defaultText)
{
    return {QStringLiteral("Vessa load (get) ERROR"),
            QStringLiteral(" Error message ...... : ") + error,
            QStringLiteral(" Store key .......... : ") + key,
            QStringLiteral(" defaultValue ....... : ") + defaultText};
}

} // namespace

// A new box must create the box file and a lock file beside it, and loading absent keys must not
// log anything.
TEST(ThemeServiceVessa, FreshBoxAnswersDefaultsSilently)
{
    TestBox box;
    LogCapture log;
    EXPECT_EQ(box.service().load<ThemeMode>(QStringLiteral("themeMode"), ThemeMode::system),
              ThemeMode::system);
    EXPECT_EQ(box.service().load<int>(QStringLiteral("blendLevelLight"), 10), 10);
    // On failure the joined lines are printed so the unexpected log output is visible.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(box.boxFilePath()));
    EXPECT_TRUE(QFile::exists(QDir(box.directory()).filePath("corvello_dashboard.lock")));
}

TEST(ThemeServiceVessa, SavedIntegerIsReadBackAtOnceAndAfterRestart)
{
    TestBox box;
    box.service().save(QStringLiteral("blendLevelLight"), SettingValue {std::int64_t(12)});
    // Visible before the write has reached the file.
    EXPECT_EQ(box.service().load<int>(QStringLiteral("blendLevelLight"), 10), 12);
    // Flushing first means the raw box read below sees the written entry, stored as a plain
    // integer.
    box.service().flush();
    EXPECT_TRUE(box.box().get(vessa::Key("blendLevelLight")).isInt());

    // After reopening, the in-memory state is gone, so the 12 can only come from the file.
    box.reopen();
    EXPECT_EQ(box.service().load<int>(QStringLiteral("blendLevelLight"), 10), 12);
}

TEST(ThemeServiceVessa, StoredNullIsNullForNullableAndDefaultOtherwise)
{
    TestBox box;
    // An empty SettingValue is saved as a stored null.
    box.service().save(QStringLiteral("appBarCenterTitle"), SettingValue {});
    LogCapture log;
    EXPECT_EQ(box.service().load<Nullable<bool>>(QStringLiteral("appBarCenterTitle"), true),
              std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty());

    // The same stored null fails a non-nullable load, which logs and answers the default rather
    // than converting.
    EXPECT_EQ(box.service().load<bool>(QStringLiteral("appBarCenterTitle"), true), true);
    EXPECT_EQ(log.lines(),
              wrongTypeLines(QStringLiteral("type 'null' is not a subtype of type 'bool'"),
                             QStringLiteral("appBarCenterTitle"), QStringLiteral("true")));
}

// An int stored under a bool key and a SchemeColor stored under an int key are both rejected. The
// error names the stored type before the requested one.
TEST(ThemeServiceVessa, WrongTypeIsLoggedAndAnswersTheDefault)
{
    TestBox box;
    box.service().save(QStringLiteral("useMaterial3"), SettingValue {std::int64_t(1)});
    box.service().save(QStringLiteral("blendLevelDark"), SettingValue {SchemeColor::primary});
    LogCapture log;
    EXPECT_EQ(box.service().load<bool>(QStringLiteral("useMaterial3"), true), true);
    EXPECT_EQ(log.lines(),
              wrongTypeLines(QStringLiteral("type 'int' is not a subtype of type 'bool'"),
                             QStringLiteral("useMaterial3"), QStringLiteral("true")));

    // Counting the lines logged so far lets the second block be compared on its own.
    const auto before = log.lines().size();
    EXPECT_EQ(box.service().load<int>(QStringLiteral("blendLevelDark"), 10), 10);
    EXPECT_EQ(log.lines().mid(before),
              wrongTypeLines(QStringLiteral("type 'SchemeColor' is not a subtype of type 'int'"),
                             QStringLiteral("blendLevelDark"), QStringLiteral("10")));
}

TEST(ThemeServiceVessa, ValueOfAKindNoSettingUsesIsAWrongType)
{
    TestBox box;
    // The string is put straight into the box, bypassing the service, and get() waits for the put
    // to finish.
    box.box().put(vessa::Key("usedScheme"), vessa::Value("materialBaseline")).get();
    LogCapture log;
    EXPECT_EQ(
        box.service().load<FlexScheme>(QStringLiteral("usedScheme"), FlexScheme::materialBaseline),
        FlexScheme::materialBaseline);
    // Enum defaults are logged with their type prefix, as FlexScheme.materialBaseline.
    EXPECT_EQ(log.lines(),
              wrongTypeLines(QStringLiteral("type 'string' is not a subtype of type "
                                            "'FlexScheme'"),
                             QStringLiteral("usedScheme"),
                             QStringLiteral("FlexScheme.materialBaseline")));
}

TEST(ThemeServiceVessa, ColourIsStoredAsTheIntegerOfItsArgbValue)
{
    TestBox box;
    box.service().save(QStringLiteral("customPrimaryLight"), SettingValue {ArgbColor(0xFF004881)});
    box.service().flush();
    const auto frames = box.box().frames();
    // One save and one flush must yield a single frame covering the whole file, so the value sits
    // at a fixed offset.
    ASSERT_EQ(frames.size(), 1u);
    const auto bytes = box.fileBytes();
    const auto &frame = frames.front();
    ASSERT_EQ(bytes.size(), std::size_t(*frame.length));
    // length(4) key type(1) key length(1) key, then the adapter id 151 + 32 and binary64.
    const std::size_t valueAt = 6 + std::strlen("customPrimaryLight");
    EXPECT_EQ(bytes[valueAt], 183);
    double stored = 0;
    std::memcpy(&stored, bytes.data() + valueAt + 1, 8);
    // 0xFF004881 is 4278190080 + 18561 = 4278208641, stored as a double.
    EXPECT_EQ(stored, 4278208641.0);

    box.reopen();
    EXPECT_EQ(box.service().load<ArgbColor>(QStringLiteral("customPrimaryLight"), ArgbColor()),
              ArgbColor(0xFF004881));
}

TEST(ThemeServiceVessa, ColourRoleOutsideTheListReadsAsNull)
{
    TestBox box;
    // Shutting down first means the appended frames are written while no engine holds the file;
    // the reopen then reads them.
    box.shutdown();
    box.appendToFile(rawIntegerFrame("tabBarIndicatorLight", 190, 48));
    box.appendToFile(rawIntegerFrame("tabBarIndicatorDark", 190, 49));
    box.appendToFile(rawIntegerFrame("switchSchemeColor", 190, -1));
    box.reopen();
    LogCapture log;
    const auto load = [&](const char *key) {
        return box.service().load<Nullable<SchemeColor>>(QLatin1String(key), SchemeColor::primary);
    };
    // Position 48 reads as transparent, while 49 and -1 read as null. None of these cases logs
    // anything.
    EXPECT_EQ(load("tabBarIndicatorLight"), SchemeColor::transparent);
    EXPECT_EQ(load("tabBarIndicatorDark"), std::nullopt);
    EXPECT_EQ(load("switchSchemeColor"), std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(ThemeServiceVessa, UseBeforeInitLogsAndAnswersTheDefault)
{
    TestBox box;
    // Reopening with false leaves the service uninitialised, so it has no box to read or write.
    box.reopen(false);
    LogCapture log;
    EXPECT_EQ(box.service().load<int>(QStringLiteral("schemeIndex"), 40), 40);
    box.service().save(QStringLiteral("schemeIndex"), SettingValue {std::int64_t(3)});
    const QStringList lines = log.lines();
    // Eight lines are one load block followed by one save block.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "Vessa load (get) ERROR");
    // Only the label of the error message is checked, not its wording, and the save block's
    // message line is not checked at all.
    EXPECT_TRUE(lines[1].startsWith(" Error message ...... : ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], " Store key .......... : schemeIndex");
    EXPECT_EQ(lines[3], " defaultValue ....... : 40");
    EXPECT_EQ(lines[4], "Vessa save (put) ERROR");
    EXPECT_EQ(lines[6], " Store key .......... : schemeIndex");
    EXPECT_EQ(lines[7], " Save value ......... : 3");
}

TEST(ThemeServiceVessa, FailedWriteIsLoggedAndRevertsTheBox)
{
    TestBox box;
    box.service().save(QStringLiteral("blendLevelLight"), SettingValue {std::int64_t(12)});
    box.service().flush();
    // The injector fails every later write regardless of file, offset or size.
    box.engine().setWriteFaultInjector(
        [](const std::string &, std::uint64_t, std::size_t) -> std::optional<vessa::WriteFault> {
            return vessa::WriteFault {0, "disk full"};
        });
    LogCapture log;
    box.service().save(QStringLiteral("blendLevelLight"), SettingValue {std::int64_t(20)});
    box.service().flush();
    EXPECT_EQ(log.lines(),
              (QStringList {QStringLiteral("Vessa save (put) ERROR"),
                            QStringLiteral(" Error message ...... : VessaError: disk full"),
                            QStringLiteral(" Store key .......... : blendLevelLight"),
                            QStringLiteral(" Save value ......... : 20")}));
    // The box answers the earlier 12, not 20, so the failed save was rolled back in memory too.
    EXPECT_EQ(box.service().load<int>(QStringLiteral("blendLevelLight"), 10), 12);
}

TEST(ThemeServiceVessa, InitSurfacesUndecodableBoxAndCanRetryAfterwards)
{
    TestBox box;
    box.shutdown();
    // An intact frame whose theme mode position (7) is not a choice: the open must fail.
    box.appendToFile(rawIntegerFrame("themeMode", 182, 7));
    box.reopen(false);
    try {
        box.service().init();
        FAIL() << "an undecodable box opened";
    } catch (const vessa::VessaError &error) {
        EXPECT_EQ(error.kind(), vessa::VessaError::Kind::Decode) << error.what();
    }
    // A failed init must leave no box behind, which is what allows a retry.
    EXPECT_EQ(box.service().box(), nullptr);

    // Moving the damaged file aside lets the next init start an empty box.
    ASSERT_TRUE(QFile::rename(box.boxFilePath(), box.boxFilePath() + ".damaged"));
    box.service().init(); // adapters are not registered twice
    EXPECT_EQ(box.service().load<ThemeMode>(QStringLiteral("themeMode"), ThemeMode::light),
              ThemeMode::light);
    // A further init on an open service is refused.
    EXPECT_THROW(box.service().init(), std::logic_error);
}

TEST(ThemeServiceVessa, InitPassesOnTheDirectoryProvidersError)
{
    vessa::VessaImpl engine;
    // The provider throws, and init must pass that exception on unchanged.
    ThemeServiceVessa service(
        QStringLiteral("corvello_dashboard"),
        []() -> QString { throw std::runtime_error("no application-support directory"); }, &engine);
    EXPECT_THROW(service.init(), std::runtime_error);
}

TEST(ThemeServiceVessaLock, InitSurfacesABoxLockedByAnotherOpenerAsLocked)
{
    TestBox holder; // keeps the box open, as a running Quillary would
    vessa::VessaImpl engine;
    const QString dir = holder.directory();
    // A second engine pointed at the directory the holder has open must be refused with the Locked
    // kind.
    ThemeServiceVessa second(
        QStringLiteral("corvello_dashboard"), [dir] { return dir; }, &engine);
    try {
        second.init();
        FAIL() << "opened a box that another engine holds";
    } catch (const vessa::VessaError &error) {
        EXPECT_EQ(error.kind(), vessa::VessaError::Kind::Locked) << error.what();
    }
}

TEST(ThemeServiceVessa, StoredChoicesAndColoursDescribeThemselvesByName)
{
    TestBox box;
    box.service().save(QStringLiteral("themeMode"), SettingValue {ThemeMode::dark});
    box.service().save(QStringLiteral("surfaceTintLight"), SettingValue {ArgbColor(0xFF004881)});
    box.reopen();
    // After the reopen, the engine's registry renders the stored ThemeMode by name and the colour
    // as a hexadecimal string.
    const auto registry = box.engine().registry();
    EXPECT_EQ(vessa::toJson(box.box().get(vessa::Key("themeMode")), registry.get()), "\"dark\"");
    EXPECT_EQ(vessa::toJson(box.box().get(vessa::Key("surfaceTintLight")), registry.get()),
              "\"0xFF004881\"");
}
