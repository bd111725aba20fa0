// quillary-snap: renders one route of Quillary to a PNG through the real start-up.
#include "app/dashboard_app.h"
#include "app/startup.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "snap_actions.h"
#include "snap_options.h"
#include "theme/data/material_scheme_file.h"
#include "theme/data/theme_builders.h"
#include "theme/data/theme_json.h"
#include "theme/theme_controller.h"
#include "theme/theme_service_vessa.h"
#include "theme/theme_setting_catalogue.h"
#include "ui/print/print_service.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/style/animation_driver.h"
#include "ui/widgets/router_outlet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace {
// Prints the message to stderr after the tool's name and hands back `code`, so a caller can return
// it or store it as the run's result. The codes used are 2 for bad arguments or settings, 3 for a
// route that cannot be opened, 4 for a failed action or write, and 5 for a failed start-up.
int fail(const QString &message, int code = 2)
{
    std::fprintf(stderr, "quillary-snap: %s\n", qPrintable(message));
    return code;
}

// Longest time the page is given, after the asked wait, to finish its animations.
constexpr int kMaxAnimationWaitMs = 4000;

void waitFor(int ms)
{
    // Palette and layout changes land on the next pass of the event loop: always run a few.
    // Then fades, turns and charts growing in are let finish, so that a shot shows the page at
    // rest and two runs of the same page give the same picture.
    QElapsedTimer timer;
    timer.start();
    int passes = 0;
    // With ms = 400 the loop runs at least three passes and at least 400 ms. If an animation is
    // still running then, it goes on until the driver is idle or 4400 ms have passed. With ms = 0
    // only the three passes are sure. Each pass waits at most 20 ms for events.
    while (
        passes < 3 || timer.elapsed() < ms
        || (AnimationDriver::instance().isActive() && timer.elapsed() < ms + kMaxAnimationWaitMs)) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ++passes;
    }
}

// The window as painted now, at `scale` device pixels per logical pixel: rendered into an image
// of that ratio, so pixmaps painted from the style follow the image, not the screen.
QImage shot(QWidget &root, int scale)
{
    if (scale == 1)
        return root.grab().toImage();
    QImage image(root.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    root.render(&image);
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    // With no platform chosen and no X11 or Wayland display, Qt would have no screen to open, so
    // the offscreen platform is set. This must happen before QApplication is built, because the
    // platform is picked there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The program name is left out, as parseSnapOptions expects.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<SnapOptions> options = parseSnapOptions(args, &error);
    if (!options) {
        // An empty error is how the parser reports --help: the usage goes to stdout with exit 0,
        // while a real error exits with 2.
        if (error.isEmpty()) {
            std::fputs(qPrintable(snapUsage()), stdout);
            return 0;
        }
        return fail(error);
    }

    // Qt sees only the program name, so none of the tool's arguments reach Qt's own option
    // handling. argc lives in a variable because QApplication keeps a reference to it.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Startup::configureApplication();

    // Everything the run stores goes below the data directory.
    QDir().mkpath(options->dataDir);
    overrideAppDataDir(options->dataDir);
    // INI files in the user scope now resolve below the data directory, so any default QSettings
    // made after this point reads and writes there rather than in the user's own settings.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, options->dataDir);

    Startup::prepareToolkit();
    Startup::initLocalization(displayLanguages());
    // An explicit locale is set after the start-up has made its own choice, so it replaces that
    // choice.
    if (!options->locale.isEmpty())
        Localization::instance().setLocale(LocaleCode::fromName(options->locale));
    try {
        // Services are built here. A thrown error ends the run with exit 5 before any setting is
        // touched.
        Startup::initDependencies();
    } catch (const std::exception &error) {
        return fail(QStringLiteral("start-up failed: %1").arg(QString::fromLocal8Bit(error.what())),
                    5);
    }
    Startup::registerLicenses();

    // Settings go through the controller's setters, so they are stored like the user's own.
    ThemeController &controller = serviceLocator.get<ThemeController>();
    if (!options->importTheme.isEmpty()) {
        const auto contents = quillary::readAnyThemeFile(options->importTheme);
        QStringList problems;
        // A refusal and each problem become one message each. If there are any, nothing from the
        // file is applied and the run ends with exit 2 after the services are torn down.
        if (contents.refusal)
            problems << quillary::describeRefusal(*contents.refusal);
        for (const auto &problem : contents.problems)
            problems << quillary::describeProblem(problem);
        if (!problems.isEmpty()) {
            serviceLocator.reset();
            return fail(options->importTheme + QStringLiteral(": ")
                        + problems.join(QStringLiteral("; ")));
        }
        controller.applySettings(contents.changes);
    }
    QStringList settings = options->settings;
    // The mode goes first, so an explicit --set themeMode=... given alongside --mode is applied
    // after it.
    if (!options->mode.isEmpty())
        settings.prepend(QStringLiteral("themeMode=") + options->mode);
    for (const QString &setting : settings) {
        // The parser only keeps entries that hold '=', and the split is at the first one, so
        // values may contain '=': "a=b=c" gives key "a" and value "b=c".
        const qsizetype eq = setting.indexOf(QLatin1Char('='));
        if (!applySettingFromString(controller, setting.left(eq), setting.mid(eq + 1), &error)) {
            serviceLocator.reset();
            return fail(error);
        }
    }

    if (!options->printPdf.isEmpty())
        serviceLocator.get<PrintService>().setOutputFile(options->printPdf);

    // Holds the first failure's code; each later step runs only while it is still 0.
    int result = 0;
    if (!options->themeJson.isEmpty()) {
        const quillary::ThemePair themes = quillary::buildThemePair(controller);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves no partial JSON. The failure also skips rendering.
        QSaveFile file(options->themeJson);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(quillary::themePairToJson(themes.light, themes.dark)) < 0
            || !file.commit())
            result = fail(QStringLiteral("cannot write %1").arg(options->themeJson), 4);
    }
    if (result == 0 && !options->out.isEmpty()) {
        DashboardApp root;
        root.resize(options->size);
        // Route changes are made instant before navigating, so the first page is not caught
        // halfway through a transition.
        RouterOutlet::setTransitionMs(0);
        if (!serviceLocator.get<AppRouter>().navigateToPath(options->path, &error)) {
            result = fail(error, 3);
        } else {
            // The window is shown before the first wait so that layout and painting happen at the
            // asked size.
            root.show();
            waitFor(options->waitMs);
            if (options->quickSettings) {
                ShellDialogs::openQuickSettings(&root);
                waitFor(options->waitMs);
            }
            // Actions run in a fixed order whatever the command-line order: quick settings,
            // presses, typing, scroll, focus, then keys. Each success is followed by a full wait,
            // and the first failure skips the rest and the shot.
            for (const QString &label : options->presses) {
                if (!SnapActions::press(&root, label)) {
                    result = fail(
                        QStringLiteral("no visible, enabled button, tab or chip labelled \"%1\"")
                            .arg(label),
                        4);
                    break;
                }
                waitFor(options->waitMs);
            }
            if (result == 0 && !options->typeLabel.isEmpty()) {
                if (SnapActions::type(&root, options->typeLabel, options->typeText))
                    waitFor(options->waitMs);
                else
                    result = fail(
                        QStringLiteral("no visible text field \"%1\"").arg(options->typeLabel), 4);
            }
            if (result == 0 && !options->scrollTo.isEmpty()) {
                if (SnapActions::scrollTo(&root, options->scrollTo))
                    waitFor(options->waitMs);
                else
                    result = fail(
                        QStringLiteral("no visible widget shows \"%1\"").arg(options->scrollTo), 4);
            }
            if (result == 0 && !options->focus.isEmpty()) {
                if (SnapActions::focus(&root, options->focus))
                    waitFor(options->waitMs);
                else
                    result = fail(QStringLiteral("no visible widget taking focus is named \"%1\"")
                                      .arg(options->focus),
                                  4);
            }
            for (const QString &keys : options->keys) {
                if (result != 0)
                    break;
                if (!SnapActions::key(keys))
                    result = fail(QStringLiteral("no focused widget for the keys %1").arg(keys), 4);
                else
                    waitFor(options->waitMs);
            }
            // The shot is taken only if every action succeeded; a failed save exits with 4.
            if (result == 0 && !shot(root, options->scale).save(options->out, "PNG"))
                result = fail(QStringLiteral("cannot write %1").arg(options->out), 4);
        }
    }
    // Reached on success and on every failure after start-up. The theme service is flushed when it
    // is a ThemeServiceVessa, then all services are torn down before the exit code is returned.
    if (auto *service = dynamic_cast<ThemeServiceVessa *>(&serviceLocator.get<ThemeService>()))
        service->flush();
    serviceLocator.reset();
    return result;
}
