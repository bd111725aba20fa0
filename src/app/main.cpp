#include "app_router.h"
#include "dashboard_app.h"
#include "localization.h"
#include "service_locator.h"
#include "startup.h"
#include "startup_prompt.h"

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
