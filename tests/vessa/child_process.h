#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vessa::test {

// Another process (a test helper program), with its standard output on a pipe that the test
// reads line by line. POSIX: posix_spawn and SIGKILL; Windows: CreateProcess and
// TerminateProcess. A child still running when the object goes away is killed.
class ChildProcess
{
public:
    struct Exit
    {
        bool killed = false; // ended by kill(), not by itself
        int code = -1; // its exit status when it ended by itself
    };

    ChildProcess(const std::filesystem::path &program, const std::vector<std::string> &arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // The next line of its output with its "\n", or "" at the end of the output.
    std::string readLine();
    Exit wait();
    void kill();

    // vessa_test_child, built beside the box store's test program.
    static std::filesystem::path testChild();

private:
    struct Impl;
    Impl *m_impl;
};

} // namespace vessa::test
