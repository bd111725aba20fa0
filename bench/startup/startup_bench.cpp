// Start-up benchmark: time from process start to the first painted frame of the window, and
// peak memory, for Quillary's real start-up and for a minimal Qt Widgets window. Both run as
// child processes of this program, alternating, so they share the machine's conditions.
//
//   startup_bench [--runs N]
#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/service_locator.h"
#include "process_stats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
// Counts from the start of main(): the process's own loading time is the same for both.
QElapsedTimer g_clock;

// Marks the first painted frame: the first Paint event of the watched window queues a zero-time
// timer that prints the microseconds since main() started and the peak RSS, then ends the event
// loop with 0. The timer fires only after the paint event has been handled, so that paint is
// counted, and m_done keeps later paints from queueing more timers.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %ld\n", static_cast<long long>(g_clock.nsecsElapsed() / 1000),
                            peakRssKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // Returning false lets the paint still reach the window.
        return false;
    }

private:
    bool m_done = false;
};

// Runs in the child process: without `app`, a 1440x900 label is the baseline window; with it, the
// real start-up sequence runs on the dashboard route, with settings kept in the parent's temporary
// directory. Its return value is the event loop's exit code, which FirstPaint sets to 0.
int runChild(int argc, char **argv, bool app, const QString &dataDir)
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (!app) {
        QLabel window(QStringLiteral("Hello"));
        window.resize(1440, 900);
        window.installEventFilter(&firstPaint);
        window.show();
        return application.exec();
    }
    Startup::configureApplication();
    overrideAppDataDir(dataDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dataDir);
    Startup::prepareToolkit();
    Startup::initLocalization(displayLanguages());
    Startup::initDependencies();
    Startup::registerLicenses();
    int result = 0;
    {
        DashboardApp root;
        serviceLocator.get<AppRouter>().navigateToPath(QStringLiteral("/dashboard"));
        root.installEventFilter(&firstPaint);
        root.show();
        result = application.exec();
    }
    serviceLocator.reset();
    return result;
}

struct Sample
{
    double ms = 0;
    double rssMiB = 0;
};

// Starts this program again in child mode and reads its single output line. The offscreen platform
// is used only when neither a platform nor a display is set. Example: the output "412000 98304"
// gives 412.0 ms and 96.0 MiB.
bool runOnce(const QString &self, const QString &mode, const QString &dataDir, Sample *out)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM") && !env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(self, {QStringLiteral("--child"), mode, dataDir});
    // A child that times out after 60 seconds or exits with a nonzero code counts as a failed run.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    long long micros = 0;
    long rss = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %ld", &micros, &rss) != 2)
        return false;
    out->ms = micros / 1000.0;
    out->rssMiB = rss / 1024.0;
    return true;
}

// For an even count this takes the upper middle value: with four values it returns the one at
// index 2.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    g_clock.start();
    // Child mode needs exactly four arguments. Passing a count of 1 means QApplication sees only
    // the program name and not the child arguments.
    if (argc == 4 && QByteArray(argv[1]) == "--child") {
        int childArgc = 1;
        return runChild(childArgc, argv, QByteArray(argv[2]) == "app",
                        QString::fromLocal8Bit(argv[3]));
    }
    int runs = 9;
    if (argc == 3 && QByteArray(argv[1]) == "--runs")
        runs = std::max(1, std::atoi(argv[2]));

    QCoreApplication core(argc, argv);
    QTemporaryDir dataDir;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> appMs, baseMs, appRss, baseRss;
    // Each run starts the app child and then the baseline child, so the two alternate; if either
    // fails, the benchmark stops with exit code 1.
    for (int i = 0; i < runs; ++i) {
        Sample app, base;
        if (!runOnce(self, QStringLiteral("app"), dataDir.path(), &app)
            || !runOnce(self, QStringLiteral("baseline"), dataDir.path(), &base)) {
            std::fprintf(stderr, "startup_bench: a child run failed\n");
            return 1;
        }
        appMs.push_back(app.ms);
        baseMs.push_back(base.ms);
        appRss.push_back(app.rssMiB);
        baseRss.push_back(base.rssMiB);
    }
    const double a = median(appMs), b = median(baseMs), ar = median(appRss), br = median(baseRss);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("first painted frame: Quillary %.1f ms, minimal window %.1f ms, ratio %.2f\n", a, b,
                a / b);
    std::printf("peak RSS:            Quillary %.1f MiB, minimal window %.1f MiB, ratio %.2f\n", ar,
                br, ar / br);
    return 0;
}
