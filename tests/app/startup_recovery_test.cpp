/*
 * Runs the real startup sequence against a temporary app-data folder, using a RecordingPrompt that
 * counts notices and answers offers without a dialog, then checks what startup leaves behind. The
 * cases are a box already held by another engine and a checksum-valid but undecodable settings
 * file, which is moved aside or kept depending on the answer. Further cases are a settings folder
 * that cannot be created, settings kept across a restart, and the naming of moved-aside copies.
 * The service locator is global, so TearDown clears it after every test.
 */
#include "app/settings_recovery.h"
#include "app/startup.h"
#include "app/startup_prompt.h"
#include "core/app_data_dir.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "theme/theme_service_vessa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vessa/vessa.h>
#include <zlib.h>

namespace {
// Each offer is stored as "what | error" so tests can search both parts in one string;
// acceptDefaults is the answer every offer gets.
class RecordingPrompt : public StartupPrompt
{
public:
    bool acceptDefaults = true;
    int alreadyRunning = 0;
    QStringList offers;
    QStringList fatal;

    void showAlreadyRunning() override { ++alreadyRunning; }
    bool offerDefaults(const QString &what, const QString &error, const QString &) override
    {
        offers << what + " | " + error;
        return acceptDefaults;
    }
    void showFatal(const QString &message) override { fatal << message; }
};

// One frame whose checksum is right but whose value has a type id nobody registered.
QByteArray undecodableFrame()
{
    QByteArray body;
    const QByteArray key = "themeMode";
    body.append(char(1)).append(char(key.size())).append(key);
    body.append(char(250)); // unregistered type id
    // The length field counts itself, the body and the trailing CRC. With the 12-byte body built
    // above (1 + 1 + 9 + 1) it is 4 + 12 + 4 = 20. Both the length and the CRC are written low
    // byte first.
    const quint32 length = 4 + body.size() + 4;
    QByteArray frame;
    for (int i = 0; i < 4; ++i)
        frame.append(char((length >> (8 * i)) & 0xFF));
    frame.append(body);
    // The CRC covers the length field and the body, so the frame passes the checksum and fails
    // only when its value is decoded.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(frame.constData()), frame.size());
    for (int i = 0; i < 4; ++i)
        frame.append(char((crc >> (8 * i)) & 0xFF));
    return frame;
}

class StartupRecoveryTest : public ::testing::Test
{
protected:
    // Set before each test so every box file lands in this test's own temporary folder.
    void SetUp() override { overrideAppDataDir(dir.path()); }
    void TearDown() override { serviceLocator.reset(); }

    QString boxFile() const { return dir.filePath("corvello_dashboard.vessa"); }
    QStringList damagedCopies() const
    {
        return QDir(dir.path()).entryList({"corvello_dashboard.vessa.*.damaged"}, QDir::Files);
    }

    QTemporaryDir dir;
    vessa::VessaImpl engine;
    RecordingPrompt prompt;
};
} // namespace

TEST_F(StartupRecoveryTest, SecondInstanceIsToldQuillaryIsAlreadyRunning)
{
    vessa::VessaImpl otherProcess;
    otherProcess.init(dir.path().toStdString());
    otherProcess.openBox("corvello_dashboard").get();

    // The box opened by otherProcess above makes startup stop with the already-running notice,
    // before any settings offer or ThemeController registration.
    EXPECT_FALSE(Startup::initDependencies(prompt, &engine));
    EXPECT_EQ(prompt.alreadyRunning, 1);
    EXPECT_TRUE(prompt.offers.isEmpty());
    EXPECT_FALSE(serviceLocator.isRegistered<ThemeController>());
}

TEST_F(StartupRecoveryTest, DamagedFileIsMovedAsideAndDefaultsStart)
{
    {
        QFile file(boxFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(undecodableFrame());
    }
    ASSERT_TRUE(Startup::initDependencies(prompt, &engine));
    ASSERT_EQ(prompt.offers.size(), 1);
    EXPECT_TRUE(prompt.offers.first().contains(QDir::toNativeSeparators(boxFile())));
    EXPECT_TRUE(prompt.offers.first().contains("Cannot read, unknown typeId: 250"))
        << prompt.offers.first().toStdString();

    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    QFile copy(dir.filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), undecodableFrame()); // nothing is lost

    ThemeController &controller = serviceLocator.get<ThemeController>();
    EXPECT_EQ(controller.themeMode(), quillary::ThemeMode::system);
    controller.setThemeMode(quillary::ThemeMode::dark);
    dynamic_cast<ThemeServiceVessa &>(serviceLocator.get<ThemeService>()).flush();
    // The damaged file was moved aside, so the flush writes a fresh box at the original path and
    // its size is above zero.
    EXPECT_GT(QFileInfo(boxFile()).size(), 0);
}

TEST_F(StartupRecoveryTest, DamagedFileStaysWhenTheUserQuits)
{
    {
        QFile file(boxFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(undecodableFrame());
    }
    prompt.acceptDefaults = false;
    EXPECT_FALSE(Startup::initDependencies(prompt, &engine));
    EXPECT_EQ(prompt.offers.size(), 1);
    EXPECT_TRUE(damagedCopies().isEmpty());
    QFile file(boxFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), undecodableFrame());
}

TEST_F(StartupRecoveryTest, UnusableFolderOffersSessionOnlySettings)
{
    // An ordinary file named not-a-folder makes the settings path beneath it impossible to create,
    // which triggers the session-only offer.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    overrideAppDataDir(dir.filePath("not-a-folder/settings"));

    ASSERT_TRUE(Startup::initDependencies(prompt, &engine));
    ASSERT_EQ(prompt.offers.size(), 1);
    EXPECT_TRUE(prompt.offers.first().contains("not-a-folder"))
        << prompt.offers.first().toStdString();
    EXPECT_EQ(getAppDataDir(), QDir::toNativeSeparators(sessionOnlySettingsDir()));
    // A folder of its own that nobody else could have prepared: new, and private to the user.
    const QFileInfo session(sessionOnlySettingsDir());
    EXPECT_TRUE(session.fileName().startsWith("quillary-session-"));
    EXPECT_NE(
        session.absoluteFilePath(),
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("quillary-session-%1").arg(QCoreApplication::applicationPid())))
        << "a predictable name could be taken over";
    EXPECT_EQ(session.permissions()
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                     | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    ThemeController &controller = serviceLocator.get<ThemeController>();
    controller.setBlendLevelLight(12);
    EXPECT_EQ(controller.blendLevelLight(), 12);
    // Removed here so the session folder does not outlive the test.
    QDir(sessionOnlySettingsDir()).removeRecursively();
}

TEST_F(StartupRecoveryTest, SettingsSurviveARestart)
{
    ASSERT_TRUE(Startup::initDependencies(prompt, &engine));
    ThemeController &controller = serviceLocator.get<ThemeController>();
    controller.setThemeMode(quillary::ThemeMode::dark);
    controller.setBlendLevelLight(12);
    dynamic_cast<ThemeServiceVessa &>(serviceLocator.get<ThemeService>()).flush();
    serviceLocator.reset();
    // A box still open in another engine sends startup down the already-running path, as the first
    // test shows, so it is closed before the restarted engine starts.
    engine.box("corvello_dashboard")->close().get();

    vessa::VessaImpl restarted;
    ASSERT_TRUE(Startup::initDependencies(prompt, &restarted));
    EXPECT_EQ(serviceLocator.get<ThemeController>().themeMode(), quillary::ThemeMode::dark);
    EXPECT_EQ(serviceLocator.get<ThemeController>().blendLevelLight(), 12);
    EXPECT_TRUE(prompt.offers.isEmpty());
}

TEST(SettingsRecovery, DamagedCopiesNeverOverwriteEachOther)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("box.vessa");
    // A fixed timestamp makes both moves want the same name, forcing the second one onto the "-2"
    // suffix.
    const QDateTime now(QDate(2026, 12, 15), QTime(9, 30, 0));
    QStringList moved;
    for (int i = 0; i < 2; ++i) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(i));
        file.close();
        QString error;
        moved << moveDamagedFileAside(path, now, &error);
        EXPECT_TRUE(error.isEmpty());
    }
    // Each name is the path, a dot, the timestamp as year-month-day digits, a hyphen and
    // hour-minute-second digits, then ".damaged".
    EXPECT_EQ(
        moved,
        QStringList({path + ".20261215-093000.damaged", path + ".20261215-093000-2.damaged"}));
    QString error;
    // A missing source yields an empty name and fills in the error text.
    EXPECT_TRUE(moveDamagedFileAside(dir.filePath("missing.vessa"), now, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
