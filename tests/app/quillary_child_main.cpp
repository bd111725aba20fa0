// The whole program as `quillary` runs it, with a prompt that answers from the environment
// instead of asking: QUILLARY_TEST_ANSWER=start|quit. Every prompt prints one line to stdout:
//   <what> locale=<language> platform=<name> styleSheet=<text> arguments=<a|b|...>
// A start with defaults ends the event loop at its first pass and prints
//   session=<folder> exists=<true|false>
// for the settings folder in use then.
#include "app/quillary_main.h"
#include "app/startup_prompt.h"
#include "core/app_data_dir.h"
#include "core/localization.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {
void report(const char *what)
{
    std::printf("%s locale=%s platform=%s styleSheet=%s arguments=%s\n", what,
                qPrintable(Localization::instance().locale().toString()),
                qPrintable(QGuiApplication::platformName()), qPrintable(qApp->styleSheet()),
                qPrintable(QCoreApplication::arguments().join(QLatin1Char('|'))));
    std::fflush(stdout);
}

class AnsweringPrompt : public StartupPrompt
{
public:
    void showAlreadyRunning() override { report("alreadyRunning"); }
    bool offerDefaults(const QString &, const QString &, const QString &) override
    {
        report("offerDefaults");
        if (qgetenv("QUILLARY_TEST_ANSWER") != "start")
            return false;
        QTimer::singleShot(0, qApp, [] {
            const QString dir = getAppDataDir();
            std::printf("session=%s exists=%s\n", qPrintable(dir),
                        QDir(dir).exists(QStringLiteral("corvello_dashboard.vessa")) ? "true"
                                                                                     : "false");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return true;
    }
    void showFatal(const QString &message) override
    {
        report("fatal");
        std::printf("message=%s\n", qPrintable(message));
        std::fflush(stdout);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    AnsweringPrompt prompt;
    return quillaryMain(argc, argv, prompt);
}
