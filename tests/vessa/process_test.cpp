#include "tests/vessa/test_support.h"
#include "vessa/vessa_error.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace vessa::test {
namespace {

// A child process running vessa_test_child, with its standard output on a pipe.
class Child
{
public:
    Child(const std::string &mode, const std::filesystem::path &dir, const std::string &box)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string path = VESSA_TEST_CHILD;
        const std::string dirText = dir.string();
        char *argv[]
            = {const_cast<char *>(path.c_str()), const_cast<char *>(mode.c_str()),
               const_cast<char *>(dirText.c_str()), const_cast<char *>(box.c_str()), nullptr};
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, environ) != 0)
            throw std::runtime_error("spawn");
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = ::fdopen(fds[0], "r");
    }
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
        if (m_out)
            std::fclose(m_out);
    }
    std::string readLine()
    {
        char line[1024] = {};
        if (!std::fgets(line, sizeof line, m_out))
            return {};
        return line;
    }
    int wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }
    void kill() { ::kill(m_pid, SIGKILL); }

private:
    pid_t m_pid = -1;
    std::FILE *m_out = nullptr;
};

using VessaProcess = BoxTest;

TEST_F(VessaProcess, SecondProcessIsRefusedTheLock)
{
    auto box = open("corvello_dashboard");
    Child child("lock", dir, "corvello_dashboard");
    const std::string line = child.readLine();
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << line;
    EXPECT_EQ(line.rfind("VessaError: Box \"corvello_dashboard\" is locked by another process", 0),
              0u)
        << line;
    box->put("after", 1).get();

    // Once the owner is gone, the other process gets the box.
    engine.reset();
    Child again("lock", dir, "corvello_dashboard");
    const int second = again.wait();
    ASSERT_TRUE(WIFEXITED(second));
    EXPECT_EQ(WEXITSTATUS(second), 0);
}

TEST_F(VessaProcess, LeftoverLockFileDoesNotBlock)
{
    std::filesystem::create_directories(dir);
    writeFile(dir / "testbox.lock", {'{', 'g', 'a', 'r', 'b', 'a', 'g', 'e'});
    auto box = open();
    const Bytes lock = readFile(dir / "testbox.lock");
    EXPECT_EQ(std::string(lock.begin(), lock.end()), "{\"isolated\":false}");
}

// The value each key must hold when the file holds exactly the writes 0..last.
void expectPrefixOfWrites(const BoxImpl &box, long last)
{
    for (long key = 0; key < 50; ++key) {
        const Value value = box.get("k" + std::to_string(key), Value("absent"));
        if (key > last) {
            EXPECT_EQ(value, Value("absent")) << "key " << key;
            continue;
        }
        const long expected = last - ((last - key) % 50);
        EXPECT_EQ(value, Value(expected)) << "key " << key << " last " << last;
    }
}

TEST_F(VessaProcess, WriterKilledMidStreamLeavesAPrefixOfItsWrites)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(1, 40);
    for (int round = 0; round < 25; ++round) {
        {
            Child writer("write", dir, "testbox");
            ASSERT_EQ(writer.readLine(), "ready\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            writer.kill();
            const int status = writer.wait();
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        VessaImpl reader;
        reader.init(dir);
        BoxPtr box;
        ASSERT_NO_THROW(box = reader.openBox("testbox").get()) << "round " << round;
        // The highest value written shows how far the file goes.
        long last = -1;
        for (const Key &key : box->keys())
            last = std::max<long>(last, static_cast<long>(box->get(key).intValue()));
        expectPrefixOfWrites(*box, last);
        // A fresh start each round: the writer begins at 0 again.
        box->close().get();
        std::filesystem::remove(dir / "testbox.vessa");
    }
}

} // namespace
} // namespace vessa::test
