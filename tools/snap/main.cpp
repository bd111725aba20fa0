// quillary-snap: renders one route of Quillary to a PNG through the real start-up.
#include "app_data_dir.h"
#include "app_router.h"
#include "dashboard_app.h"
#include "localization.h"
#include "router_outlet.h"
#include "service_locator.h"
#include "snap_options.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace {
int fail(const QString &message, int code = 2)
{
    std::fprintf(stderr, "quillary-snap: %s\n", qPrintable(message));
    return code;
}

void waitFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<SnapOptions> options = parseSnapOptions(args, &error);
    if (!options) {
        if (error.isEmpty()) {
            std::fputs(qPrintable(snapUsage()), stdout);
            return 0;
        }
        return fail(error);
    }

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Startup::configureApplication();

    // Everything the run stores goes below the data directory.
    QDir().mkpath(options->dataDir);
    overrideAppDataDir(options->dataDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, options->dataDir);

    Startup::prepareToolkit();
    Startup::initLocalization(LocaleCode::fromQLocale(QLocale::system()));
    if (!options->locale.isEmpty())
        Localization::instance().setLocale(LocaleCode::fromName(options->locale));
    Startup::initDependencies();
    Startup::registerLicenses();

    int result = 0;
    {
        DashboardApp root;
        root.setThemeMode(options->mode == QLatin1String("dark") ? DashboardApp::Mode::Dark
                              : options->mode == QLatin1String("light")
                              ? DashboardApp::Mode::Light
                              : DashboardApp::Mode::System);
        root.resize(options->size);
        RouterOutlet::setTransitionMs(0);
        if (!serviceLocator.get<AppRouter>().navigateToPath(options->path, &error)) {
            result = fail(error, 3);
        } else {
            root.show();
            waitFor(options->waitMs);
            const QPixmap shot = root.grab();
            if (!shot.save(options->out, "PNG"))
                result = fail(QStringLiteral("cannot write %1").arg(options->out), 4);
        }
    }
    serviceLocator.reset();
    return result;
}
