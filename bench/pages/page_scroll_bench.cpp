// Scrolling benchmark: with the landing page (or another long page) shown at 1440x900 through the
// real start-up, the cost of one scroll step (the scroll bar moved by a wheel notch, then the
// window's repaint) against a plain repaint of the same window, and the per-step cost of a whole
// smooth scroll to the last section against the 60 Hz frame budget. Prints medians and ratios.
//
//   page_scroll_bench [--runs N] [--path /landing]
#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "ui/widgets/single_page/section_scroll_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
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

// One step followed by the events it posted and a full repaint of `window` (rendered into an
// image, so nothing is skipped), in milliseconds.
double timedStep(QWidget &window, const std::function<void()> &step)
{
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::sendPostedEvents();
    const QPixmap frame = window.grab();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 120;
    QString path = QStringLiteral("/landing");
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(10, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--path")
            path = QString::fromLocal8Bit(argv[i + 1]);
    }

    QApplication app(argc, argv);
    Startup::configureApplication();
    QTemporaryDir dataDir;
    overrideAppDataDir(dataDir.path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dataDir.path());
    Startup::prepareToolkit();
    Startup::initLocalization({LocaleCode::fromName(QStringLiteral("en"))});
    Startup::initDependencies();
    serviceLocator.get<ThemeController>().setThemeMode(quillary::ThemeMode::light);

    double plain = 0;
    double step = 0;
    double smooth = 0;
    int smoothFrames = 0;
    {
        DashboardApp root;
        root.resize(1440, 900);
        serviceLocator.get<AppRouter>().navigateToPath(path);
        root.show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        auto *area = root.findChild<SectionScrollArea *>();
        if (!area) {
            std::fprintf(stderr, "page_scroll_bench: %s has no section column\n", qPrintable(path));
            return 2;
        }
        QScrollBar *bar = area->verticalScrollBar();

        // Plain repaints and scroll steps alternate, so both see the same machine load. A step is
        // one wheel notch; at the end of the page the steps turn round.
        std::vector<double> repaints;
        std::vector<double> steps;
        int direction = 1;
        for (int i = 0; i < runs; ++i) {
            repaints.push_back(timedStep(root, [] {}));
            if (bar->value() >= bar->maximum())
                direction = -1;
            else if (bar->value() <= bar->minimum())
                direction = 1;
            steps.push_back(timedStep(
                root, [&] { bar->setValue(bar->value() + direction * bar->singleStep() * 3); }));
        }
        plain = medianMs(repaints);
        step = medianMs(steps);

        // A smooth scroll over the whole page: the frames it takes and their average cost.
        bar->setValue(0);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        const QString last
            = area->section(QStringLiteral("Contact")) ? QStringLiteral("Contact") : QString();
        area->scrollToAnchor(last);
        while (area->isScrolling()) {
            QCoreApplication::processEvents();
            const QPixmap frame = root.grab();
            ++smoothFrames;
        }
        smooth = smoothFrames > 0 ? clock.nsecsElapsed() / 1e6 / smoothFrames : 0;
    }

    std::printf("%s at 1440x900, %d runs, medians\n", qPrintable(path), runs);
    std::printf("  plain repaint                   %8.2f ms\n", plain);
    std::printf(
        "  scroll step and repaint         %8.2f ms   ratio %.2f (60 Hz budget 16.67 ms: %s)\n",
        step, step / plain, step <= 1000.0 / 60 ? "keeps up" : "falls behind");
    std::printf("  smooth scroll, per frame        %8.2f ms   over %d frames\n", smooth,
                smoothFrames);
    serviceLocator.reset();
    return 0;
}
