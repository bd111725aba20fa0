#include "app/dashboard_app.h"
#include "app/startup.h"
#include "app/startup_prompt.h"
#include "core/app_router.h"
#include "core/localization.h"
#include "core/service_locator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::configureApplication();
    Startup::prepareToolkit();
    Startup::initLocalization(LocaleCode::fromQLocale(QLocale::system()));
    MessageBoxStartupPrompt prompt;
    if (!Startup::initDependencies(prompt)) {
        serviceLocator.reset();
        return 0;
    }
    Startup::registerLicenses();

    int result = 0;
    {
        DashboardApp root;
        serviceLocator.get<AppRouter>().navigateToPath(QStringLiteral("/"));
        root.show();
        result = app.exec();
    }
    serviceLocator.reset();
    return result;
}
