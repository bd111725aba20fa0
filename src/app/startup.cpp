#include "startup.h"

#include "app_fonts.h"
#include "app_router.h"
#include "app_scroll_behavior.h"
#include "license_registry.h"
#include "localization.h"
#include "service_locator.h"

#include <QApplication>
#include <QFont>
#include <QLoggingCategory>

#if __has_include("toast_service.h")
#include "toast_service.h"
#define QUILLARY_HAS_TOASTS 1
#endif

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
    if (!AppFonts::load())
        qCWarning(lcStartup) << "Some embedded fonts could not be loaded";
    QFont font(AppFonts::textFamily());
    font.setPointSizeF(10);
    QApplication::setFont(font);
    AppScrollBehavior::install();
}

void initLocalization(const LocaleCode &systemLocale)
{
    Localization &localization = Localization::instance();
    localization.initialize(systemLocale);
    auto applyDirection = [] {
        QGuiApplication::setLayoutDirection(
            Localization::instance().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    };
    applyDirection();
    QObject::connect(&localization, &Localization::localeChanged, qApp, applyDirection);
}

void initDependencies()
{
    serviceLocator.registerSingleton<AppRouter>(std::make_shared<AppRouter>());
#ifdef QUILLARY_HAS_TOASTS
    serviceLocator.registerSingleton<ToastService>(
        std::make_shared<ToastService>(serviceLocator.get<AppRouter>()));
#endif
}

void registerLicenses()
{
    LicenseRegistry::addLicense([] {
        return QList<LicenseEntry> {{{AppFonts::licensePackage()}, AppFonts::licenseText()}};
    });
}

} // namespace Startup
