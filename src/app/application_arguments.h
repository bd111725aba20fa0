#pragma once

#include <QByteArray>
#include <array>

// The command line the toolkit is given: the program's name and nothing else. Quillary takes
// nothing on its command line, so the toolkit's own options (-reverse, -style, -platform, ...)
// change nothing; QT_QPA_PLATFORM in the environment still chooses the platform.
// Lives as long as the application object it is given to.
class ApplicationArguments
{
public:
    ApplicationArguments(int argc, char *argv[]);
    ApplicationArguments(const ApplicationArguments &) = delete;
    ApplicationArguments &operator=(const ApplicationArguments &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    QByteArray m_program;
    int m_argc = 1;
    std::array<char *, 2> m_argv {};
};
