/*
 * Creates the application from name-only arguments, then names it and sets up toolkit and
 * localisation before services and the event loop run.
 */
#include "app/quillary_main.h"

#include "app/application_arguments.h"
#include "app/startup.h"

#include <QApplication>

int quillaryMain(int argc, char *argv[], StartupPrompt &prompt)
{
    // Declared before the application object so it outlives it; QApplication keeps a reference to
    // argc.
    ApplicationArguments arguments(argc, argv);
    QApplication app(arguments.argc(), arguments.argv());
    Startup::configureApplication();
    Startup::prepareToolkit();
    Startup::initLocalization(displayLanguages());
    return Startup::run(prompt);
}
