/*
 * Runs start-up: names the application, sets fonts and style, follows the locale's direction,
 * registers the services through the service locator, shows the root window and runs the event
 * loop, then ends the services. The order is fixed: the theme service must be registered and
 * initialised before the theme controller loads from it, and the toast service needs the router.
 * The prompting initDependencies retries the theme service's init until it succeeds, moving a
 * damaged box file aside or switching once to a session-only folder; endServices later removes
 * that folder.
 */
#include "app/startup.h"

#include "app/dashboard_app.h"
#include "app/settings_recovery.h"
#include "app/startup_prompt.h"
#include "core/app_data_dir.h"
#include "core/app_router.h"
#include "core/license_registry.h"
#include "core/localization.h"
#include "core/service_locator.h"
#include "theme/theme_controller.h"
#include "theme/theme_service_vessa.h"
#include "ui/print/print_fonts.h"
#include "ui/print/print_service.h"
#include "ui/style/app_assets.h"
#include "ui/style/app_fonts.h"
#include "ui/style/material_style.h"
#include "ui/widgets/app_scroll_behavior.h"
#include "ui/widgets/toast/toast_service.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLoggingCategory>
#include <filesystem>
#include <vessa/box.h>
#include <vessa/vessa_error.h>

Q_LOGGING_CATEGORY(lcStartup, "quillary.startup")

namespace Startup {

void configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillary"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillary"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillary"));
}

void prepareToolkit()
{
    // Missing fonts only warn; start-up goes on.
    if (!AppFonts::load())
        qCWarning(lcStartup) << "Some embedded fonts could not be loaded";
    QFont font(AppFonts::textFamily());
    font.setPointSizeF(10);
    QApplication::setFont(font);
    MaterialStyle::install();
    AppScrollBehavior::install();
}

void initLocalization(const QList<LocaleCode> &displayLanguages)
{
    Localization &localization = Localization::instance();
    localization.initialize(displayLanguages);
    auto applyDirection = [] {
        QGuiApplication::setLayoutDirection(
            Localization::instance().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    };
    // Applied once now and again on every localeChanged; qApp as context ends the connection with
    // the application.
    applyDirection();
    QObject::connect(&localization, &Localization::localeChanged, qApp, applyDirection);
}

namespace {
void registerRouterAndThemeService(vessa::VessaImpl *engine)
{
    serviceLocator.registerSingleton<AppRouter>(std::make_shared<AppRouter>());
    // The folder is given as a function, not a value, so after overrideAppDataDir a retried init
    // sees the session-only folder.
    serviceLocator.registerSingleton<ThemeService>(std::make_shared<ThemeServiceVessa>(
        QString::fromLatin1(kSettingsBoxName), [] { return getAppDataDir(); }, engine));
}

void registerControllerAndToasts()
{
    serviceLocator.registerSingleton<ThemeController>(
        std::make_shared<ThemeController>(serviceLocator.get<ThemeService>()));
    // Loads every setting at once; needs the theme service's init to have succeeded first.
    serviceLocator.get<ThemeController>().loadAll();
    serviceLocator.registerSingleton<ToastService>(
        std::make_shared<ToastService>(serviceLocator.get<AppRouter>()));
    serviceLocator.registerSingleton<PrintService>(
        std::make_shared<PrintService>([](const QString &message) {
            // Print errors become error toasts; the toast service is looked up when the error
            // happens, so it must still be registered then.
            serviceLocator.get<ToastService>().showToast(message, ToastType::error);
        }));
}

bool isUnreadableFile(vessa::VessaError::Kind kind)
{
    using Kind = vessa::VessaError::Kind;
    // These kinds mean the file was reached but its content cannot be read, so the file is treated
    // as damaged; any other failure except Locked counts as an unusable folder.
    return kind == Kind::Decode || kind == Kind::Range || kind == Kind::UnknownTypeId;
}

QString boxFilePath()
{
    // For example "<app data>/corvello_dashboard.vessa".
    return QDir(getAppDataDir()).filePath(QString::fromLatin1(kSettingsBoxName) + ".vessa");
}
} // namespace

void initDependencies(vessa::VessaImpl *engine)
{
    registerRouterAndThemeService(engine);
    // Without a prompt any init error propagates to the caller.
    serviceLocator.get<ThemeService>().init();
    registerControllerAndToasts();
}

bool initDependencies(StartupPrompt &prompt, vessa::VessaImpl *engine)
{
    registerRouterAndThemeService(engine);
    ThemeService &service = serviceLocator.get<ThemeService>();
    bool usingSessionDir = false;
    // Each pass retries init; it leaves by break on success or by returning false. A damaged file
    // is moved aside and retried; a first folder failure switches to a session-only folder and
    // retries, a second one is fatal.
    for (;;) {
        QString failure;
        try {
            service.init();
            break;
        } catch (const vessa::VessaError &error) {
            // Another process holds the settings box: nothing to retry.
            if (error.kind() == vessa::VessaError::Kind::Locked) {
                qCWarning(lcStartup) << error.what();
                prompt.showAlreadyRunning();
                return false;
            }
            if (isUnreadableFile(error.kind())) {
                const QString file = QDir::toNativeSeparators(boxFilePath());
                qCWarning(lcStartup) << "Settings file cannot be read:" << file << error.what();
                if (!prompt.offerDefaults(
                        QStringLiteral("Quillary cannot read its settings file\n%1").arg(file),
                        QString::fromStdString(error.message()),
                        QStringLiteral("Starting with default settings keeps the damaged file "
                                       "next to it under a new name.")))
                    return false;
                QString moveError;
                // An empty path means the rename failed; retrying would meet the same damaged
                // file, so start-up ends.
                if (moveDamagedFileAside(file, QDateTime::currentDateTime(), &moveError)
                        .isEmpty()) {
                    prompt.showFatal(QStringLiteral("The damaged settings file %1 could not be "
                                                    "moved aside: %2")
                                         .arg(file, moveError));
                    return false;
                }
                continue;
            }
            failure = QString::fromStdString(error.message());
        } catch (const std::exception &error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        // The folder itself cannot be used: keep the settings for this session only.
        QString dir;
        // getAppDataDir may itself throw; the folder is then shown empty in the message.
        try {
            dir = getAppDataDir();
        } catch (const std::exception &) { }
        qCWarning(lcStartup) << "Settings folder cannot be used:" << dir << failure;
        // The session-only folder already failed once; offering it again would loop for ever.
        if (usingSessionDir) {
            prompt.showFatal(QStringLiteral("Quillary cannot store its settings: %1").arg(failure));
            return false;
        }
        if (!prompt.offerDefaults(
                QStringLiteral("Quillary cannot use its settings folder\n%1").arg(dir), failure,
                QStringLiteral("Starting with default settings keeps changes only until Quillary "
                               "closes.")))
            return false;
        const QString sessionDir = createSessionOnlySettingsDir();
        if (sessionDir.isEmpty()) {
            prompt.showFatal(QStringLiteral("Quillary cannot store its settings: %1").arg(failure));
            return false;
        }
        // From here getAppDataDir returns the session folder, so the next init opens the box
        // there.
        overrideAppDataDir(sessionDir);
        usingSessionDir = true;
    }
    registerControllerAndToasts();
    return true;
}

void registerLicenses()
{
    // Each provider runs only when the licence view asks for it.
    LicenseRegistry::addLicense([] {
        return QList<LicenseEntry> {{{AppFonts::licensePackage()}, AppFonts::licenseText()}};
    });
    LicenseRegistry::addLicense(&AppAssets::licenses);
    LicenseRegistry::addLicense([] {
        return QList<LicenseEntry> {{{PrintFonts::licensePackage()}, PrintFonts::licenseText()}};
    });
    // The language menu's flags (the shell's resources).
    LicenseRegistry::addLicense([] {
        QFile file(QStringLiteral(":/assets/flags/LICENSE.txt"));
        const QString text
            = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return QList<LicenseEntry> {{{QStringLiteral("flag-icons")}, text}};
    });
}

namespace {
bool usesSessionOnlySettings()
{
    if (sessionOnlySettingsDir().isEmpty())
        return false;
    try {
        // Both sides are cleaned and use '/' so that the same folder written with backslashes or a
        // trailing separator still compares equal.
        return QDir::cleanPath(QDir::fromNativeSeparators(getAppDataDir()))
            == QDir::cleanPath(sessionOnlySettingsDir());
    } catch (const std::exception &) {
        return false;
    }
}

// Ends the services: pending saves reach the file; a session-only settings folder is closed
// and removed with everything in it.
void endServices()
{
    // flush and box() exist only on ThemeServiceVessa; any other ThemeService gives nullptr and
    // skips them.
    auto *service = serviceLocator.isRegistered<ThemeService>()
        ? dynamic_cast<ThemeServiceVessa *>(&serviceLocator.get<ThemeService>())
        : nullptr;
    if (service)
        service->flush();
    if (usesSessionOnlySettings()) {
        if (service && service->box()) {
            try {
                // get() waits until the box is closed before its folder is removed.
                service->box()->close().get();
            } catch (const std::exception &error) {
                qCWarning(lcStartup)
                    << "Session-only settings could not be closed:" << error.what();
            }
        }
        if (!QDir(sessionOnlySettingsDir()).removeRecursively())
            qCWarning(lcStartup) << "Session-only settings folder could not be removed:"
                                 << sessionOnlySettingsDir();
    }
    // Drops every service only after the flush and the folder removal above.
    serviceLocator.reset();
}
} // namespace

int run(StartupPrompt &prompt, vessa::VessaImpl *engine)
{
    // Stays at this value when initDependencies returns false, so an early end exits with status
    // 1.
    int result = kStartupEndedExitCode;
    try {
        if (initDependencies(prompt, engine)) {
            registerLicenses();
            // Lives in the try block, so the window, which holds references to the router and
            // controller, is gone before endServices resets the locator.
            DashboardApp root;
            // The root is connected to the router's stackChanged by now, so it follows this first
            // navigation.
            serviceLocator.get<AppRouter>().navigateToPath(QStringLiteral("/"));
            root.show();
            result = QApplication::exec();
        }
    } catch (const std::exception &error) {
        qCCritical(lcStartup) << "Start-up failed:" << error.what();
        prompt.showFatal(
            QStringLiteral("Quillary cannot start: %1").arg(QString::fromLocal8Bit(error.what())));
        result = kStartupEndedExitCode;
    }
    // Runs on every path: normal exit, early end and a caught exception.
    endServices();
    return result;
}

} // namespace Startup
