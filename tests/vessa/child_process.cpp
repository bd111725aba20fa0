/*
 * Starts a helper program with its standard output on a pipe that the parent reads, then ends it
 * and collects its exit status. Windows and POSIX each fill in the same Impl behind the class's
 * pointer. The constructor makes the pipe and hands the write end to the child. It then closes its
 * own copy of that end, so readLine sees the end of output once the child's copy closes. wait
 * records that the child is gone. The destructor uses that record to kill and reap only a child
 * that is still running, and then releases the pipe and any handles.
 */
#include "tests/vessa/child_process.h"

#include "vessa/path_text.h"

#include <stdexcept>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char **environ;
#endif

namespace vessa::test {

#ifdef _WIN32

namespace {

// The exit code TerminateProcess gives a killed child; vessa_test_child never uses it itself.
constexpr UINT kKilledExitCode = 0xDEAD;

// One argument quoted for CommandLineToArgvW (backslashes before a quote are doubled).
std::wstring quoted(const std::wstring &argument)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, plus one more to escape the quote. Backslashes
        // before any other character stay literal.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Trailing backslashes come right before the closing quote, so they are doubled; otherwise the
    // last one would escape it.
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::wstring wide(const std::string &utf8)
{
    return vessa::pathFromText(utf8).wstring();
}

} // namespace

struct ChildProcess::Impl
{
    PROCESS_INFORMATION process {};
    HANDLE out = nullptr;
    bool killed = false;
    bool ended = false;
};

ChildProcess::ChildProcess(const std::filesystem::path &program,
                           const std::vector<std::string> &arguments)
    : m_impl(new Impl)
{
    // Both pipe ends are made inheritable, so the child can receive the write end through
    // bInheritHandles.
    SECURITY_ATTRIBUTES inherit {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE write = nullptr;
    if (!CreatePipe(&m_impl->out, &write, &inherit, 0)) {
        delete m_impl;
        throw std::runtime_error("CreatePipe");
    }
    // Only the parent keeps the read end; the child inherits the write end alone.
    SetHandleInformation(m_impl->out, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = write;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = quoted(program.wstring());
    for (const auto &argument : arguments)
        commandLine += L" " + quoted(wide(argument));
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &m_impl->process);
    // The parent drops its copy of the write end, so ReadFile fails once the child's copy closes,
    // and readLine then returns "".
    CloseHandle(write);
    if (!started) {
        CloseHandle(m_impl->out);
        delete m_impl;
        throw std::runtime_error("CreateProcess");
    }
}

ChildProcess::~ChildProcess()
{
    // wait sets ended, so a child that was already waited for is neither killed nor waited for
    // again.
    if (!m_impl->ended) {
        kill();
        wait();
    }
    CloseHandle(m_impl->process.hProcess);
    CloseHandle(m_impl->process.hThread);
    CloseHandle(m_impl->out);
    delete m_impl;
}

std::string ChildProcess::readLine()
{
    std::string line;
    char c = 0;
    DWORD read = 0;
    // Reads one byte at a time, so nothing past the newline is consumed and no buffer has to be
    // kept between calls.
    while (ReadFile(m_impl->out, &c, 1, &read, nullptr) && read == 1) {
        if (c == '\r')
            continue; // the C runtime's text mode ends lines with "\r\n"
        line += c;
        if (c == '\n')
            break;
    }
    return line;
}

ChildProcess::Exit ChildProcess::wait()
{
    WaitForSingleObject(m_impl->process.hProcess, INFINITE);
    m_impl->ended = true;
    DWORD code = 0;
    GetExitCodeProcess(m_impl->process.hProcess, &code);
    // Counts as killed only when TerminateProcess succeeded and the code is the one it set. A
    // child that exited by itself reports its own code.
    if (m_impl->killed && code == kKilledExitCode)
        return {.killed = true};
    return {.killed = false, .code = static_cast<int>(code)};
}

void ChildProcess::kill()
{
    // TerminateProcess fails on a process that has already ended, which leaves killed false.
    if (TerminateProcess(m_impl->process.hProcess, kKilledExitCode))
        m_impl->killed = true;
}

std::filesystem::path ChildProcess::testChild()
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        // When the buffer is too small, GetModuleFileNameW truncates and returns the buffer's
        // size. The loop therefore doubles the buffer until the result is strictly shorter.
        const DWORD size = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()));
        if (size < self.size()) {
            self.resize(size);
            break;
        }
        self.resize(self.size() * 2);
    }
    return std::filesystem::path(self).parent_path() / L"vessa_test_child.exe";
}

#else

struct ChildProcess::Impl
{
    pid_t pid = -1;
    std::FILE *out = nullptr;
};

ChildProcess::ChildProcess(const std::filesystem::path &program,
                           const std::vector<std::string> &arguments)
    : m_impl(new Impl)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        delete m_impl;
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end and its copy of the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string path = program.string();
    // argv[0] is the program path. The strings outlive posix_spawn, and the const_cast only fits
    // its char *const[] parameter.
    std::vector<char *> argv {const_cast<char *>(path.c_str())};
    for (const auto &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned
        = posix_spawn(&m_impl->pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        delete m_impl;
        throw std::runtime_error("posix_spawn");
    }
    // Wrapping the read end in a FILE lets readLine use fgets.
    m_impl->out = ::fdopen(fds[0], "r");
}

ChildProcess::~ChildProcess()
{
    // wait sets pid to -1, so only an unreaped child is killed and waited for.
    if (m_impl->pid > 0) {
        kill();
        wait();
    }
    if (m_impl->out)
        std::fclose(m_impl->out);
    delete m_impl;
}

std::string ChildProcess::readLine()
{
    // fgets stops at a newline or after 1023 characters, so a longer line comes back in several
    // pieces.
    char line[1024] = {};
    if (!m_impl->out || !std::fgets(line, sizeof line, m_impl->out))
        return {};
    return line;
}

ChildProcess::Exit ChildProcess::wait()
{
    int status = 0;
    ::waitpid(m_impl->pid, &status, 0);
    m_impl->pid = -1;
    // Only SIGKILL counts as killed. Any other signal gives killed false with code -1.
    if (WIFSIGNALED(status))
        return {.killed = WTERMSIG(status) == SIGKILL};
    return {.killed = false, .code = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void ChildProcess::kill()
{
    ::kill(m_impl->pid, SIGKILL);
}

std::filesystem::path ChildProcess::testChild()
{
    // The path comes from the VESSA_TEST_CHILD macro, which must be defined when this file is
    // compiled.
    return VESSA_TEST_CHILD;
}

#endif

} // namespace vessa::test
