#include "app_fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFont>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Headless unless a display platform is asked for (CTest discovery runs this at build time).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QByteArray dir = QDir::tempPath().toLocal8Bit() + "/ui_tests-XXXXXX";
        if (mkdtemp(dir.data()))
            qputenv("XDG_RUNTIME_DIR", dir);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (AppFonts::load())
        QApplication::setFont(QFont(AppFonts::textFamily(), 10));
    return RUN_ALL_TESTS();
}
