/*
 * Entry point for the shell widget tests. It uses the same headless set-up as the other shell
 * tests, but with a QApplication and the application's fonts at size 10 when they load.
 * ShellServices::registerOnce is called before any test runs.
 */
#include "app_fonts.h"
#include "shell_widget_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Headless unless a display platform is asked for (CTest discovery runs this at build time).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    // Built after InitGoogleTest, so gtest has already removed its own flags from argv.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuillaryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("shell_widget_tests"));
    // If the fonts fail to load, the platform's default font stays.
    if (AppFonts::load())
        QApplication::setFont(QFont(AppFonts::textFamily(), 10));
    ShellServices::registerOnce();
    return RUN_ALL_TESTS();
}
