/*
 * Runs the box engine across separate processes. Child starts the test child program with a mode,
 * the box directory as text and a box name, and each test reads that child's output lines and exit
 * status through ChildProcess. The fixture's engine holds a box in this process while a child
 * tries to lock it. The write test kills a child mid-stream, then reopens the file in this process
 * to check that what survived is a prefix of the writes.
 */
#include "tests/vessa/child_process.h"
#include "tests/vessa/test_support.h"
#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <chrono>
#include <random>
#include <thread>

namespace vessa::test {
namespace {

// vessa_test_child MODE DIR NAME
class Child : public ChildProcess
{
public:
    Child(const std::string &mode, const std::filesystem::path &dir, const std::string &box)
        : ChildProcess(testChild(), {mode, vessa::pathText(dir), box})
    { }
};

using VessaProcess = BoxTest;

TEST_F(VessaProcess, SecondProcessIsRefusedTheLock)
{
    auto box = open("corvello_dashboard");
    Child child("lock", dir, "corvello_dashboard");
    const std::string line = child.readLine();
    const ChildProcess::Exit exit = child.wait();
    ASSERT_FALSE(exit.killed);
    // Exit code 3 goes with the child's refusal line; the line is printed on failure so the
    // child's own message shows.
    EXPECT_EQ(exit.code, 3) << line;
    EXPECT_EQ(line.rfind("VessaError: Box \"corvello_dashboard\" is locked by another process", 0),
              0u)
        << line;
    box->put("after", 1).get();

    // Once the owner is gone, the other process gets the box.
    engine.reset();
    // Started only after reset() has released the box, so this child is expected to open it and
    // exit with 0.
    Child again("lock", dir, "corvello_dashboard");
    const ChildProcess::Exit second = again.wait();
    ASSERT_FALSE(second.killed);
    EXPECT_EQ(second.code, 0);
}

TEST_F(VessaProcess, LeftoverLockFileDoesNotBlock)
{
    std::filesystem::create_directories(dir);
    // Unparsable text sits in the lock file before any engine opens the box; opening must still
    // succeed and rewrite the file.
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
        // The largest write number not above last that lands on this key modulo 50: for last 120
        // and key 3 it is 120 - (117 % 50) = 103.
        const long expected = last - ((last - key) % 50);
        EXPECT_EQ(value, Value(expected)) << "key " << key << " last " << last;
    }
}

TEST_F(VessaProcess, WriterKilledMidStreamLeavesAPrefixOfItsWrites)
{
    // A fixed seed keeps the kill delays of 1 to 40 ms the same on every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(1, 40);
    for (int round = 0; round < 25; ++round) {
        {
            Child writer("write", dir, "testbox");
            // Waiting for "ready" makes the random delay start only once the child is writing.
            ASSERT_EQ(writer.readLine(), "ready\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            writer.kill();
            ASSERT_TRUE(writer.wait().killed) << "the writer ended before it was killed";
        }
        EXPECT_TRUE(std::filesystem::exists(dir / "testbox.lock"))
            << "a process that ends without closing leaves its lock file";
        // A separate engine, not the fixture's, opens the box the way a restart after the writer's
        // death would.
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
