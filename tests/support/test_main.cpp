// The one main of every Qt test executable. The kind of application it creates is chosen by the
// executable's CMake target (quillary_add_test): QUILLARY_TEST_CORE (QCoreApplication),
// QUILLARY_TEST_GUI (QGuiApplication) or neither (QApplication); QUILLARY_TEST_FONTS also installs
// the application's fonts. Executables that need more set-up register a gtest environment.
#ifdef QUILLARY_TEST_FONTS
#include "ui/style/app_fonts.h"
#endif

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(QUILLARY_TEST_CORE)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#elif defined(QUILLARY_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
#include <QFont>
using TestApplication = QApplication;
#endif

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
    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuillaryTests"));
#ifdef QUILLARY_TEST_FONTS
    if (AppFonts::load())
        QApplication::setFont(QFont(AppFonts::textFamily(), 10));
#endif
    return RUN_ALL_TESTS();
}
