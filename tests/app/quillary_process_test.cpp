// The program as a user starts it, in a process of its own with a new user's environment: what
// it makes of its command line and of the display languages, and how it ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vessa/vessa.h>
#include <zlib.h>

namespace {

// stderr is forwarded to the test's own, so out holds only what the child printed to stdout.
struct ChildRun
{
    int exitCode = -1;
    QString out;
};

// A frame with a right checksum whose value has a type id that no adapter declares.
QByteArray undecodableFrame()
{
    QByteArray body;
    const QByteArray key = "themeMode";
    body.append(char(1)).append(char(key.size())).append(key).append(char(250));
    // The length counts its own 4 bytes, the body and the 4-byte checksum. With the 9-byte key the
    // body is 1 + 1 + 9 + 1 = 12 bytes, so the length is 20.
    const quint32 length = 4 + body.size() + 4;
    QByteArray frame;
    // Written least significant byte first.
    for (int i = 0; i < 4; ++i)
        frame.append(char((length >> (8 * i)) & 0xFF));
    frame.append(body);
    // zlib's CRC-32 covers the length and the body and is appended in the same byte order, so the
    // frame passes the checksum and fails only on its value.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(frame.constData()), frame.size());
    for (int i = 0; i < 4; ++i)
        frame.append(char((crc >> (8 * i)) & 0xFF));
    return frame;
}

class QuillaryProcess : public ::testing::Test
{
protected:
    // Qt warns when XDG_RUNTIME_DIR is not limited to its owner, hence these permissions. The
    // plain file serves wherever a test needs a path that cannot be a folder.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath("runtime");
        QFile::setPermissions(home.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        QDir(home.path()).mkpath("tmp");
        QFile blocker(home.filePath("not-a-folder"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    // A new user's environment: no language settings, every folder below the test's own.
    QProcessEnvironment environment() const
    {
        // The environment starts empty rather than from the system one, so no language variable or
        // folder of the machine running the tests leaks in. offscreen lets the child run without a
        // display.
        QProcessEnvironment env;
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        env.insert("TMPDIR", home.filePath("tmp"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // The folder the tests expect the child to use for its settings when XDG_DATA_HOME is
    // home/data.
    QString settingsDir() const { return home.filePath("data/Quillary/Quillary"); }
    QString unusable() const { return home.filePath("not-a-folder"); }

    // Starts the child, waits up to two minutes and expects a normal exit. A crash or timeout
    // fails the test but still returns what was read.
    ChildRun run(const QProcessEnvironment &env, const QStringList &arguments = {})
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(QUILLARY_CHILD_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
    }

    // Another Quillary holds the settings box.
    std::unique_ptr<vessa::VessaImpl> holdSettingsBox()
    {
        // Opens the box from this process and holds it for as long as the returned engine lives,
        // so a child started meanwhile reports alreadyRunning.
        auto other = std::make_unique<vessa::VessaImpl>();
        other->init(settingsDir().toStdString());
        other->openBox("corvello_dashboard").get();
        return other;
    }

    QTemporaryDir home;
};

TEST_F(QuillaryProcess, ToolkitOptionsOnTheCommandLineChangeNothing)
{
    // The box is held so the child stops at its first prompt and prints the state that the options
    // could have changed.
    const auto other = holdSettingsBox();
    QFile sheet(home.filePath("red.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget { background: red; }");
    sheet.close();

    const ChildRun child = run(environment(),
                               {"-reverse", "-style", "windows", "-platform", "minimal",
                                "-stylesheet", sheet.fileName(), "--anything"});
    // The arguments hold only the program path, the platform is still the environment's offscreen,
    // and no style sheet was applied.
    EXPECT_EQ(child.out,
              "alreadyRunning locale=en platform=offscreen styleSheet= arguments="
                  + QStringLiteral(QUILLARY_CHILD_PATH) + "\n");
    EXPECT_EQ(child.exitCode, 1);
}

TEST_F(QuillaryProcess, FirstStartFollowsTheDisplayLanguagesInOrder)
{
    const auto other = holdSettingsBox();
    const struct
    {
        QStringList variables;
        const char *locale;
    } cases[] = {
        {{}, "en"}, // a plain C locale
        {{"LANG=fr_FR.UTF-8"}, "en"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=de:ja"}, "en"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:es:en"}, "es"},
        {{"LANG=es_MX.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, "en"},
        {{"LANG=ar_EG.UTF-8"}, "ar"},
    };
    // Each case adds its variables, split at the first '=', to the new-user environment. The table
    // shows unmatched languages falling through: LANGUAGE=fr:es:en gives es, LANG=fr_FR alone
    // gives en, and LC_MESSAGES=en_US outranks LANG=es_MX.
    for (const auto &c : cases) {
        QProcessEnvironment env = environment();
        for (const QString &variable : c.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const ChildRun child = run(env);
        // Only the prefix up to the locale is compared.
        EXPECT_TRUE(child.out.startsWith(QStringLiteral("alreadyRunning locale=%1 ").arg(c.locale)))
            << c.variables.join(' ').toStdString() << ": " << child.out.toStdString();
    }
}

TEST_F(QuillaryProcess, StartUpThatEndsEarlyExitsNonZero)
{
    // Locked means another process holds the box. Damaged means the box file holds the undecodable
    // frame. The two unusable cases point the data home, and then also TMPDIR, at the plain file.
    enum class Box { Locked, Damaged, UnusableFolder, UnusableFolderAndTemp };
    const struct
    {
        Box box;
        const char *answer;
        const char *firstLine; // the start of the first line the prompt prints
        int exitCode;
    } cases[] = {
        {Box::Locked, "start", "alreadyRunning ", 1},
        {Box::Damaged, "quit", "offerDefaults ", 1},
        {Box::UnusableFolder, "quit", "offerDefaults ", 1},
        {Box::UnusableFolderAndTemp, "start", "offerDefaults ", 1},
        {Box::Damaged, "start", "offerDefaults ", 0},
    };
    // Each case starts from an emptied settings folder. In the table, declining the prompt exits
    // 1, and accepting defaults over a damaged box exits 0. Accepting when neither the data folder
    // nor the temp folder is usable ends in a fatal prompt and exit code 1.
    for (const auto &c : cases) {
        QDir(settingsDir()).removeRecursively();
        QDir().mkpath(settingsDir());
        QProcessEnvironment env = environment();
        env.insert("QUILLARY_TEST_ANSWER", c.answer);
        // Declared per case, so a held box is released at the end of the iteration, before the
        // next case removes the folder.
        std::unique_ptr<vessa::VessaImpl> other;
        if (c.box == Box::Locked)
            other = holdSettingsBox();
        if (c.box == Box::Damaged) {
            // The file is closed when it leaves scope at the end of this block, before the child
            // starts.
            QFile file(settingsDir() + "/corvello_dashboard.vessa");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(undecodableFrame());
        }
        if (c.box == Box::UnusableFolder || c.box == Box::UnusableFolderAndTemp)
            env.insert("XDG_DATA_HOME", unusable());
        if (c.box == Box::UnusableFolderAndTemp)
            env.insert("TMPDIR", unusable());

        const ChildRun child = run(env);
        // The case's position in the table, found by pointer arithmetic, labels each failure.
        const int caseIndex = int(&c - cases);
        EXPECT_TRUE(child.out.startsWith(c.firstLine))
            << caseIndex << ": " << child.out.toStdString();
        EXPECT_EQ(child.exitCode, c.exitCode) << caseIndex << ": " << child.out.toStdString();
        if (c.box == Box::UnusableFolderAndTemp) {
            // The fatal line follows the offerDefaults line, hence the leading newline.
            EXPECT_TRUE(child.out.contains("\nfatal ")) << child.out.toStdString();
        }
    }
}

TEST_F(QuillaryProcess, SessionOnlySettingsFolderIsRemovedWhenTheProgramEnds)
{
    QProcessEnvironment env = environment();
    env.insert("QUILLARY_TEST_ANSWER", "start");
    // Only the data folder is unusable, so accepting defaults should put the settings in a session
    // folder under TMPDIR.
    env.insert("XDG_DATA_HOME", unusable());
    const ChildRun child = run(env);
    EXPECT_EQ(child.exitCode, 0) << child.out.toStdString();
    const QStringList lines = child.out.split('\n', Qt::SkipEmptyParts);
    // Exactly two lines are expected: the offerDefaults prompt and the session line printed on the
    // first event-loop pass.
    ASSERT_EQ(lines.size(), 2) << child.out.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith("offerDefaults "));
    // The folder is the value after '=' in the first space-separated field.
    const QString session = lines.at(1).section(' ', 0, 0).section('=', 1);
    EXPECT_TRUE(session.startsWith(home.filePath("tmp/quillary-session-")))
        << session.toStdString();
    EXPECT_TRUE(lines.at(1).endsWith(" exists=true")) << "the settings lived there while it ran";
    // Checked after the child has exited, so the program's own shutdown must have removed the
    // folder.
    EXPECT_FALSE(QFileInfo::exists(session)) << "and went with the program";
}

} // namespace
