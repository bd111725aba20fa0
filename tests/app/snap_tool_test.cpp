/*
 * Runs the quillary-snap tool as a child process and checks how it exits and what it writes.
 * runSnap starts the executable at QUILLARY_SNAP_PATH on the offscreen platform, plus any extra
 * environment, and waits up to a minute. It keeps the exit code (-1 if the process did not exit
 * normally) and only those standard-error lines that carry the tool's own prefix. The tests then
 * judge the saved PNG with two coarse pixel measures, inkShare and medianGray, or check the exit
 * code, the message count and the absence of an output file for bad input.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
struct SnapRun
{
    int exitCode = -1;
    QString errors; // the tool's own messages ("quillary-snap: ..."), one per line
};

// Keeps only the lines that start with the tool's prefix, each with its newline put back, so a
// test can count messages with count('\n').
QString toolMessages(const QString &stderrText)
{
    QStringList lines;
    for (const QString &line : stderrText.split('\n'))
        if (line.startsWith("quillary-snap:"))
            lines << line + '\n';
    return lines.join(QString());
}

SnapRun runSnap(const QStringList &args, const QList<std::pair<QString, QString>> &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool render without a display. Entries in environment are
    // inserted afterwards, so they can replace it or any inherited variable.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLARY_SNAP_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            toolMessages(QString::fromLocal8Bit(process.readAllStandardError()))};
}

// Share of pixels that differ from the top-left corner: a page that shows text is not uniform.
double inkShare(const QImage &image)
{
    // The reference colour is taken from the middle of the second row from the bottom. Every third
    // pixel in each direction is then compared with it.
    const QRgb background = image.pixel(image.width() / 2, image.height() - 2);
    qint64 differing = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            differing += image.pixel(x, y) != background;
    return double(differing) / ((image.width() / 3 + 1) * (image.height() / 3 + 1));
}

// The middle grey level of the picture: a dark page is dark over most of its area, whatever
// happens to be drawn at one spot (a picture or a coloured tile can sit anywhere).
int medianGray(const QImage &image)
{
    std::vector<int> levels;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            levels.push_back(qGray(image.pixel(x, y)));
    // nth_element places the middle value at the middle index without a full sort. With an even
    // count, the upper of the two middle values is returned.
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    return levels[levels.size() / 2];
}
} // namespace

TEST(SnapTool, RendersRoutesAtEverySizeModeAndLanguage)
{
    QTemporaryDir dir;
    // Two paths, two sizes, two modes and two locales make sixteen runs. Each writes its own file,
    // for example "dashboard-dark-ar-390.png", because %1 to %3 are filled first and the width
    // fills %4.
    const QSize sizes[] = {{1440, 900}, {390, 844}};
    for (const char *path : {"/dashboard", "/login"}) {
        for (const QSize &size : sizes) {
            for (const char *mode : {"light", "dark"}) {
                for (const char *locale : {"en", "ar"}) {
                    const QString out = dir.filePath(QStringLiteral("%1-%2-%3-%4.png")
                                                         .arg(QString(path).mid(1), mode, locale)
                                                         .arg(size.width()));
                    const SnapRun run = runSnap(
                        {"--data-dir", dir.filePath("data"), "--path", path, "--size",
                         QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--mode",
                         mode, "--locale", locale, "--wait", "50", "--out", out});
                    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
                    const QImage image(out);
                    ASSERT_FALSE(image.isNull()) << out.toStdString();
                    EXPECT_EQ(image.size(), size);
                    EXPECT_GT(inkShare(image), 0.0005) << out.toStdString();
                    // A dark shot must have a median grey below 100, and a light shot 100 or more.
                    EXPECT_EQ(medianGray(image) < 100, QString(mode) == "dark")
                        << out.toStdString() << " " << medianGray(image);
                }
            }
        }
    }
}

TEST(SnapTool, RejectsUnknownPathsAndBadArguments)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("x.png");
    SnapRun run = runSnap({"--data-dir", dir.path(), "--path", "/nowhere", "--out", out});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("No route matches the path \"/nowhere\""))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // A malformed size must end with code 2 and exactly one tool message.
    run = runSnap({"--data-dir", dir.path(), "--size", "big", "--out", out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();

    // A call without --data-dir or --out also ends with code 2.
    run = runSnap({"--path", "/login"});
    EXPECT_EQ(run.exitCode, 2);
}

TEST(SnapTool, SettingsAreAppliedThroughTheControllerAndStored)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString out = dir.filePath("x.png");
    // The first run stores themeMode=dark in the data directory. The second run passes no --set,
    // yet its bottom-middle pixel must still be dark.
    SnapRun run = runSnap({"--data-dir", data, "--path", "/login", "--set", "themeMode=dark",
                           "--set", "blendLevelLight=12", "--wait", "0", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The next run starts from the stored settings: dark without asking for it.
    run = runSnap({"--data-dir", data, "--path", "/login", "--wait", "0", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(out);
    EXPECT_LT(qGray(image.pixel(image.width() / 2, image.height() - 2)), 100);

    // Each bad setting must end with code 2 and a single message naming the setting: an unknown
    // key, a word where 12 was accepted, and a mode that is neither light nor dark.
    const std::pair<const char *, const char *> bad[] = {
        {"noSuchSetting=1", "noSuchSetting"},
        {"blendLevelLight=high", "blendLevelLight"},
        {"themeMode=purple", "themeMode"},
    };
    for (const auto &[setting, named] : bad) {
        run = runSnap({"--data-dir", data, "--set", setting, "--out", out});
        EXPECT_EQ(run.exitCode, 2) << setting;
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(named)) << run.errors.toStdString();
    }
}

// --press activates buttons, tabs and chips by label in order, --scroll-to brings a widget into
// view; a label that matches nothing ends the run with code 4 naming it.
TEST(SnapTool, PressesAndScrollsBeforeTheShot)
{
    QTemporaryDir dir;
    const QString page = QStringLiteral("/dashboard/ecommerce-dashboard-route");
    const auto shot = [&](const QString &name, const QStringList &extra, const char *size,
                          SnapRun *run = nullptr) {
        const QString out = dir.filePath(name + ".png");
        const SnapRun result
            = runSnap(QStringList {"--data-dir", dir.filePath("data"), "--path", page, "--size",
                                   size, "--wait", "100", "--out", out}
                      + extra);
        if (run)
            *run = result;
        EXPECT_EQ(result.exitCode, 0) << name.toStdString() << result.errors.toStdString();
        return QImage(out);
    };
    const QImage plain = shot("plain", {}, "1440x900");
    const QImage ytd = shot("ytd", {"--press", "YTD"}, "1440x900");
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(ytd, plain);
    // In order: the second tap on the selected chip falls back to the first, as before.
    EXPECT_EQ(shot("twice", {"--press", "YTD", "--press", "YTD"}, "1440x900"), plain);

    const QImage top = shot("top", {}, "390x844");
    // On the 390x844 window, scrolling to "Activity Log" must change the picture from the
    // unscrolled one.
    EXPECT_NE(shot("scrolled", {"--scroll-to", "Activity Log"}, "390x844"), top);

    const QString out = dir.filePath("none.png");
    for (const char *option : {"--press", "--scroll-to"}) {
        const SnapRun run = runSnap({"--data-dir", dir.filePath("data"), "--path", page, "--wait",
                                     "0", option, "No Such Label", "--out", out});
        EXPECT_EQ(run.exitCode, 4) << option;
        EXPECT_TRUE(run.errors.contains("\"No Such Label\"")) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << option;
    }
}

// Pressing "Export" on the responsive table page writes the workbook into the downloads folder
// of the home the tool runs with.
TEST(SnapTool, PressingExportWritesTheWorkbookIntoTheDownloadsFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // HOME is the temporary directory, so the workbook is expected in its Downloads folder. The
    // configuration directory is kept inside it as well.
    const SnapRun run = runSnap(
        {"--data-dir", home.filePath("data"), "--path", "/dashboard/responsive-table-route",
         "--press", "Export", "--out", home.filePath("data/shot.png")},
        {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.filePath("data/config")}});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    QFile workbook(home.filePath("Downloads/responsive_data.xlsx"));
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, so its first four bytes are the zip local-file signature
    // "PK\x03\x04".
    EXPECT_EQ(workbook.read(4), QByteArray("PK\x03\x04"));
}
