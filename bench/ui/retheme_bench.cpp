// Re-theming benchmark: with a page shown at 1440x900 through the real start-up (the Material
// Widget gallery, the theme settings screen, the crypto dashboard and the charts page), the time
// from a theme-controller setter call to the end of the window's repaint (with and without the
// cross-fade), against a plain repaint of the same window; opening the page from the dashboard
// (the crypto dashboard itself from the charts page), the first time (the page is built) and
// again (the outlet shows the spare it built after the page was left), against the same plain
// repaint; a 60-step slider drag
// against the plain repaint and half a 60 Hz frame; building both themes against a frame; and
// the plain repaints of the pages against the gallery's. Prints medians, their ratios and the
// goal of each ratio.
//
// A frame is what the window's backing store paints when the posted events are delivered (the
// repaint the user sees): a plain repaint is the whole window marked for repaint and painted.
//
//   retheme_bench [--runs N] [--path /dashboard/...] [--profile] [--spares N] [--grab]
//
// --profile also prints, per page, the widget events of one plain repaint, one re-theming, one
// first opening and one opening again, by event type and widget class, with their exclusive times.
// --spares N sets for how many of the pages left last each outlet builds a spare (0: every visit
// builds the page).
// --grab renders every measured frame once more with QWidget::grab() after the posted events, and
// a plain repaint is that grab alone (how earlier versions of this benchmark measured).
#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/service_locator.h"
#include "event_profile.h"
#include "theme/data/theme_builders.h"
#include "theme/theme_controller.h"
#include "ui/style/animation_driver.h"
#include "ui/style/theme.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

bool g_grab = false;

// Delivers what is pending: `passes` event-loop passes, then the deletions asked for (the loop
// of a benchmark never returns to a lower level, where Qt would delete them by itself).
void settle(int passes)
{
    for (int k = 0; k < passes; ++k)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a step left to the next turn of the event loop belongs to its frame: the refreshes that
// zero-time timers run there (the settings rows' bindings, the contrast figures) and the layouts
// and repaints they post. One more pass delivers them, with the animation clock held so that no
// animation frame is painted in it.
void finishTurn()
{
    AnimationDriver &driver = AnimationDriver::instance();
    driver.setManualClock(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents();
    driver.setManualClock(false);
}

// Runs `step` `runs` times, each followed by the events it posted (palette changes, layouts, the
// window's update request: its repaint) and what it left to the next turn of the loop; returns
// the time of each step plus its frame in milliseconds. With --grab the window is also rendered
// into an image afterwards.
std::vector<double> timed(QWidget &window, int runs, const std::function<void(int)> &step)
{
    std::vector<double> out;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        settle(1);
        clock.start();
        step(i);
        QCoreApplication::sendPostedEvents();
        finishTurn();
        if (g_grab)
            const QPixmap frame = window.grab();
        out.push_back(clock.nsecsElapsed() / 1e6);
    }
    return out;
}

// One plain repaint: the whole window painted again, nothing else changed.
double plainRepaint(QWidget &window)
{
    return timed(window, 1,
                 [&](int) {
                     if (!g_grab)
                         window.update();
                 })
        .front();
}

void forEachOutlet(QWidget &root, const std::function<void(RouterOutlet *)> &action)
{
    for (RouterOutlet *outlet : root.findChildren<RouterOutlet *>())
        action(outlet);
}

// Lets the page transitions end and the outlets build the spares of the pages left (what an
// idle user gives them), then settles; gives up after two seconds.
void settleSpares(QWidget &root)
{
    QElapsedTimer clock;
    clock.start();
    const auto busy = [&] {
        bool pending = false;
        forEachOutlet(root, [&](RouterOutlet *o) {
            pending = pending || o->isAnimating() || o->sparePagesPending();
        });
        return pending;
    };
    while (busy() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle(5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 60;
    int sparePages = -1;
    bool profile = false;
    const QStringList allPaths
        = {QStringLiteral("/dashboard/material-widget-route"),
           QStringLiteral("/dashboard/setting-route"), QStringLiteral("/dashboard"),
           QStringLiteral("/dashboard/charts-route")};
    QStringList paths = allPaths;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--profile")
            profile = true;
        if (QByteArray(argv[i]) == "--grab")
            g_grab = true;
        if (i + 1 == argc)
            break;
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(5, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--path")
            paths = {QString::fromLocal8Bit(argv[i + 1])};
        if (QByteArray(argv[i]) == "--spares")
            sparePages = std::max(0, QByteArray(argv[i + 1]).toInt());
    }

    EventProfileApp app(argc, argv);
    Startup::configureApplication();
    QTemporaryDir dataDir;
    overrideAppDataDir(dataDir.path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dataDir.path());
    Startup::prepareToolkit();
    Startup::initLocalization({LocaleCode::fromName(QStringLiteral("en"))});
    Startup::initDependencies();

    ThemeController &controller = serviceLocator.get<ThemeController>();
    controller.setThemeMode(quillary::ThemeMode::light);
    constexpr double kFrameMs = 1000.0 / 60;
    double galleryPlain = 0;
    std::vector<std::pair<QString, double>> plains;
    for (const QString &path : paths) {
        double plain = 0;
        double fade = 0;
        double noFade = 0;
        double drag = 0;
        double build = 0;
        double call = 0;
        double open = 0;
        double reopen = 0;
        int sparesWhileMeasured = 0;
        {
            DashboardApp root;
            root.resize(1440, 900);
            AppRouter &router = serviceLocator.get<AppRouter>();
            router.navigateToPath(path);
            root.show();
            settle(20);
            if (sparePages >= 0)
                forEachOutlet(root, [&](RouterOutlet *o) { o->setSparePageLimit(sparePages); });
            // The other pages are visited first, so the outlets hold spares of them (hidden)
            // while this one is measured, as after a user's tour of the pages.
            for (const QString &other : allPaths) {
                router.navigateToPath(other == path ? QStringLiteral("/dashboard/charts-route")
                                                    : other);
                settleSpares(root);
            }
            router.navigateToPath(path);
            settleSpares(root);
            forEachOutlet(root, [&](RouterOutlet *o) {
                sparesWhileMeasured += int(o->sparePageNames().size());
            });

            // Plain repaints and re-themings alternate, so both see the same machine load.
            std::vector<double> repaints;
            std::vector<double> withFade;
            std::vector<double> withoutFade;
            std::vector<double> calls;
            for (int i = 0; i < runs; ++i) {
                repaints.push_back(plainRepaint(root));
                Theme::setCrossFadeMs(200);
                // Even levels with the fade, odd ones without: every call changes the value.
                const int level = 10 + (i % 10) * 2;
                withFade.push_back(
                    timed(root, 1, [&](int) { controller.setBlendLevelLight(level); }).front());
                // End the fade before the next call.
                AnimationDriver::instance().setManualClock(true);
                AnimationDriver::instance().advance(300);
                AnimationDriver::instance().setManualClock(false);
                Theme::setCrossFadeMs(0);
                QElapsedTimer callClock;
                withoutFade.push_back(timed(root, 1, [&](int) {
                                          callClock.start();
                                          controller.setBlendLevelLight(level + 1);
                                          calls.push_back(callClock.nsecsElapsed() / 1e6);
                                      }).front());
            }
            call = medianMs(calls);
            plain = medianMs(repaints);
            fade = medianMs(withFade);
            noFade = medianMs(withoutFade);

            // Where the time goes: building both themes (no repaint).
            std::vector<double> builds;
            QElapsedTimer buildClock;
            for (int i = 0; i < runs; ++i) {
                buildClock.start();
                const quillary::ThemePair pair = quillary::buildThemePair(controller);
                builds.push_back(buildClock.nsecsElapsed() / 1e6);
                if (pair.light.brightness == pair.dark.brightness)
                    std::puts("");
            }
            build = medianMs(builds);

            // A slider drag: 60 consecutive values, one frame each.
            Theme::setCrossFadeMs(200);
            QElapsedTimer clock;
            clock.start();
            timed(root, 60, [&](int i) { controller.setBlendLevelLight(i % 40); });
            drag = clock.nsecsElapsed() / 1e6 / 60;

            // Opening the page from the dashboard: the route change, its layout and first frame;
            // the first time (the outlets hold no spare) and again (the spare built after the
            // page was left, once its transition has ended).
            Theme::setCrossFadeMs(0);
            const QString from = path == QLatin1String("/dashboard")
                ? QStringLiteral("/dashboard/charts-route")
                : QStringLiteral("/dashboard");
            const auto openOnce = [&](bool first, bool record = false) {
                router.navigateToPath(from);
                settleSpares(root);
                if (first)
                    forEachOutlet(root, [](RouterOutlet *o) { o->dropSparePages(); });
                settle(1);
                if (record)
                    app.startRecording();
                const double ms = timed(root, 1, [&](int) {
                                      router.navigateToPath(path);
                                      QCoreApplication::processEvents();
                                  }).front();
                app.stopRecording();
                return ms;
            };
            std::vector<double> opens;
            std::vector<double> reopens;
            for (int i = 0; i < std::max(5, runs / 4); ++i) {
                opens.push_back(openOnce(true));
                reopens.push_back(openOnce(false));
            }
            open = medianMs(opens);
            reopen = medianMs(reopens);

            if (profile) {
                std::printf("%s: widget events by type and class (exclusive times)\n",
                            qPrintable(path));
                app.startRecording();
                for (int i = 0; i < 20; ++i)
                    QCoreApplication::processEvents();
                app.stopRecording();
                app.print("20 idle event-loop passes (no change, no repaint)");
                app.startRecording();
                plainRepaint(root);
                app.stopRecording();
                app.print("one plain repaint");
                app.startRecording();
                timed(root, 1, [&](int) { controller.setBlendLevelLight(33); });
                app.stopRecording();
                app.print("one setter call and repaint, no fade");
                openOnce(true, true);
                app.print("opening the page the first time");
                openOnce(false, true);
                app.print("opening the page again");
            }
            Theme::setCrossFadeMs(200);
        }
        plains.emplace_back(path, plain);
        if (path == QLatin1String("/dashboard/material-widget-route"))
            galleryPlain = plain;

        std::printf("%s at 1440x900, %d runs, medians; ratios against this page's plain repaint; "
                    "spares of %d other pages hidden%s\n",
                    qPrintable(path), runs, sparesWhileMeasured,
                    g_grab ? "; frames also grabbed" : "");
        std::printf("  plain repaint                        %8.2f ms\n", plain);
        std::printf(
            "  setter to repainted frame, no fade   %8.2f ms   ratio %5.2f   (goal <= 2.0)\n",
            noFade, noFade / plain);
        std::printf(
            "  setter to repainted frame, with fade %8.2f ms   ratio %5.2f   (goal <= 2.0)\n", fade,
            fade / plain);
        std::printf("  60-step slider drag, per step        %8.2f ms   ratio %5.2f   (goal <= 1.0; "
                    "%.2f of half a 60 Hz frame, goal <= 1.0)\n",
                    drag, drag / plain, drag / (kFrameMs / 2));
        std::printf("  opening the page, first time         %8.2f ms   ratio %5.2f\n", open,
                    open / plain);
        std::printf(
            "  opening the page again               %8.2f ms   ratio %5.2f   (goal <= 2.0)\n",
            reopen, reopen / plain);
        std::printf("  of which the setter call itself      %8.2f ms   (theme build and install, "
                    "listeners; no events, no repaint)\n",
                    call);
        std::printf("  building both themes (no repaint)    %8.3f ms   %5.2f %% of a 60 Hz frame "
                    "(goal <= 5 %%)\n",
                    build, 100 * build / kFrameMs);
        std::fflush(stdout);
    }
    if (galleryPlain > 0 && plains.size() > 1) {
        std::printf("plain repaints against the Material Widget screen's (same size, same run)\n");
        for (const auto &[path, plain] : plains) {
            std::printf(
                "  %-36s %8.2f ms   ratio %5.2f%s\n", qPrintable(path), plain, plain / galleryPlain,
                path == QLatin1String("/dashboard/setting-route") ? "   (goal <= 1.5)" : "");
        }
    }
    serviceLocator.reset();
    return 0;
}
