/*
 * Tests a key-value box engine that appends each write as a checksummed frame to a per-box file.
 * It shows values in memory at once, writes them on a worker, and compacts the file by copying
 * live frames into a side file. The tests cover opening, naming, locking, persistence across a
 * fresh engine, compaction thresholds, repair of damaged or half-compacted files, and rollback of
 * failed writes. FaultGate plugs into the engine's write hook, so a test can hold a write at a
 * numbered position, queue more work behind it and make chosen writes fail. Write numbers count
 * from 0 in the order the engine issues them.
 */
#include "tests/vessa/test_support.h"
#include "vessa/vessa_error.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace vessa::test {
namespace {

// Reads the whole file into a string, for comparing the lock file's text.
std::string textOf(const std::filesystem::path &path)
{
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Waits for the completion and returns its VessaError. If the completion succeeds, it records a
// non-fatal failure and returns a placeholder, so the caller's checks fail instead of crashing;
// other exception types are not caught.
VessaError errorOf(const Completion<> &completion)
{
    try {
        completion.get();
    } catch (const VessaError &e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return VessaError("none");
}

using VessaBox = BoxTest;

TEST_F(VessaBox, OpeningCreatesDirectoryEmptyBoxFileAndLockFile)
{
    // A trailing slash and two missing folder levels, which opening must create.
    engine->init(dir.string() + "/nested/deeper/");
    auto box = open();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested" / "deeper"));
    const auto home = dir / "nested" / "deeper";
    EXPECT_TRUE(std::filesystem::exists(home / "testbox.vessa"));
    // Opening writes no frames, so the new box file is empty.
    EXPECT_EQ(std::filesystem::file_size(home / "testbox.vessa"), 0u);
    EXPECT_EQ(textOf(home / "testbox.lock"), "{\"isolated\":false}");
    EXPECT_EQ(box->path(), home / "testbox.vessa");
}

TEST_F(VessaBox, PutIsVisibleAtOnceAndPersists)
{
    auto box = open();
    // The returned completion is not awaited before get, so the in-memory value is visible ahead
    // of the disk write.
    auto done = box->put("blendLevelLight", 12);
    EXPECT_EQ(box->get("blendLevelLight"), Value(12)); // before the disk write has to finish
    box->put("appBarCenterTitle", Value());
    box->put(7u, Value::stringList({}));
    done.get();
    box->flush().get();

    // A stored null wins over the default; only a missing key yields the default, as with
    // "missing" below.
    EXPECT_TRUE(box->get("appBarCenterTitle", Value(true)).isNull());
    EXPECT_EQ(box->get("missing", Value(10)), Value(10));

    // A fresh engine on the same folder can only read these values back from the file.
    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    EXPECT_EQ(reopened->get("blendLevelLight"), Value(12));
    EXPECT_TRUE(reopened->containsKey("appBarCenterTitle"));
    EXPECT_TRUE(reopened->get("appBarCenterTitle", Value(true)).isNull());
    EXPECT_EQ(reopened->get(7u).kind(), ValueKind::StringList);
    // keys() is ordered with integer keys before string keys and strings ascending, not in
    // insertion order (the inserts were blendLevelLight, appBarCenterTitle, 7).
    EXPECT_EQ(reopened->keys(),
              (std::vector<Key> {Key(7u), Key("appBarCenterTitle"), Key("blendLevelLight")}));
}

TEST_F(VessaBox, DeletionsPersist)
{
    auto box = open();
    box->putAll({{"a", 1}, {"b", 2}}).get();
    box->deleteKey("a").get();
    EXPECT_FALSE(box->containsKey("a"));
    // Deleting an absent key completes at once, with no disk write.
    EXPECT_TRUE(box->deleteKey("never").isReady()); // nothing to write
    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    // Reopening shows "a" gone, so the deletion reached the file and was not only dropped from
    // memory.
    EXPECT_EQ(reopened->keys(), std::vector<Key> {Key("b")});
}

TEST_F(VessaBox, NamesAreLowerCased)
{
    auto box = open("Corvello_DASHBOARD");
    // Every lookup ignores case, and openBox on an already open box returns the same object.
    EXPECT_EQ(box->name(), "corvello_dashboard");
    EXPECT_TRUE(engine->isBoxOpen("CORVELLO_dashboard"));
    EXPECT_EQ(engine->box("corvello_Dashboard"), box);
    EXPECT_EQ(engine->openBox("CORVELLO_DASHBOARD").get(), box);
    EXPECT_TRUE(std::filesystem::exists(dir / "corvello_dashboard.vessa"));
    // The lower-casing helper is also checked on non-ASCII input, written as escaped bytes.
    EXPECT_EQ(lowerCaseBoxName("\xc3\x84\xce\xa3\xd0\x96"), "\xc3\xa4\xcf\x83\xd0\xb6");
}

TEST_F(VessaBox, ConcurrentOpensShareOneOpening)
{
    // Neither opening is awaited before the second starts; both names fold to one box, so both
    // completions yield one object.
    auto first = engine->openBox("shared");
    auto second = engine->openBox("SHARED");
    EXPECT_EQ(first.get(), second.get());
}

TEST_F(VessaBox, LookupAndInitialisationErrors)
{
    VessaImpl fresh;
    // Without init, openBox still returns a completion; the error appears only when it is awaited.
    auto notInitialised = fresh.openBox("x");
    try {
        notInitialised.get();
        FAIL();
    } catch (const VessaError &e) {
        EXPECT_EQ(e.kind(), VessaError::Kind::NotInitialized);
        EXPECT_STREQ(
            e.what(),
            "VessaError: You need to initialize Vessa or provide a path to store the box.");
    }
    // box() throws directly rather than through a completion.
    const VessaError notFound = thrownBy([&] { engine->box("nope"); });
    EXPECT_EQ(notFound.message(), "Box not found. Did you forget to call Vessa.openBox()?");
    EXPECT_EQ(notFound.kind(), VessaError::Kind::BoxNotFound);
    // A name containing a slash is rejected when the opening is awaited.
    EXPECT_THROW(engine->openBox("a/b").get(), VessaError);
}

TEST_F(VessaBox, ClosedBoxRefusesWorkAndCanBeOpenedAgain)
{
    auto box = open();
    box->put("k", 1).get();
    // Closing removes the lock file and unregisters the box.
    box->close().get();
    EXPECT_FALSE(std::filesystem::exists(dir / "testbox.lock"));
    EXPECT_FALSE(engine->isBoxOpen("testbox"));
    // get on a closed box throws at once, while put and compact report the same state through
    // their completions; a second close succeeds without error.
    EXPECT_EQ(thrownBy([&] { box->get("k"); }).message(), "Box has already been closed.");
    EXPECT_EQ(errorOf(box->put("k", 2)).message(), "Box has already been closed.");
    EXPECT_EQ(errorOf(box->compact()).kind(), VessaError::Kind::BoxClosed);
    EXPECT_NO_THROW(box->close().get());

    auto again = open();
    // Opening again builds a new box object, which reloads the data from the file.
    EXPECT_NE(again, box);
    EXPECT_EQ(again->get("k"), Value(1));
}

TEST_F(VessaBox, TwentyPutsOfOneKeyKeepAllFramesUntilCompaction)
{
    auto box = open();
    for (int i = 0; i < 20; ++i)
        box->put("same", i);
    box->flush().get();
    EXPECT_EQ(box->length(), 1u);
    // Each earlier put left a superseded frame: 20 frames, 1 live and 19 counted as deleted, too
    // few to start compaction by themselves.
    EXPECT_EQ(box->deletedEntries(), 19u);
    // The test relies on the values 0 to 19 encoding to frames of one length, so the file size is
    // a plain multiple.
    const auto frameLength = frameBytes(Frame::entry(Key("same"), Value(0))).size();
    EXPECT_EQ(std::filesystem::file_size(boxFile()), 20 * frameLength);
    box->compact().get();
    EXPECT_EQ(std::filesystem::file_size(boxFile()), frameLength);
    EXPECT_EQ(box->deletedEntries(), 0u);
    EXPECT_EQ(box->get("same"), Value(19));
}

// One threshold case: how many live keys are written, how many of them are then rewritten once
// each, and whether the file should end up compacted.
struct ThresholdCase
{
    int keys;
    int rewrites;
    bool compacts;
};

void PrintTo(const ThresholdCase &c, std::ostream *out)
{
    *out << c.keys << " keys, " << c.rewrites << " rewrites";
}

class VessaCompactionRule : public BoxTest, public ::testing::WithParamInterface<ThresholdCase>
{
};

// Each rewrite is awaited and the size is read right after the last one, so a triggered compaction
// must be finished by then. Counting frames by size works because every frame here has the same
// length.
TEST_P(VessaCompactionRule, CompactsOnlyAboveSixtyAndFifteenPercent)
{
    const auto c = GetParam();
    auto box = open();
    std::vector<std::pair<Key, Value>> all;
    for (int i = 0; i < c.keys; ++i)
        all.emplace_back(Key(static_cast<std::uint32_t>(i)), Value(0));
    box->putAll(all).get();
    const auto frameLength = frameBytes(Frame::entry(Key(0u), Value(0))).size();
    for (int i = 0; i < c.rewrites; ++i)
        box->put(static_cast<std::uint32_t>(i), 1).get();
    const auto frames = std::filesystem::file_size(boxFile()) / frameLength;
    if (c.compacts) {
        EXPECT_EQ(frames, static_cast<std::size_t>(c.keys));
        EXPECT_EQ(box->deletedEntries(), 0u);
    } else {
        EXPECT_EQ(frames, static_cast<std::size_t>(c.keys + c.rewrites));
        EXPECT_EQ(box->deletedEntries(), static_cast<std::uint64_t>(c.rewrites));
    }
    EXPECT_EQ(box->get(0u), Value(1));
}

// Compaction needs more than 60 deleted entries and a deleted share above 15% of the live keys. 60
// of 100 fails the count, while 61 of 100 passes both. 61 of 1000 is only 6.1%. 150 of 1000 is
// exactly 15% and fails, while 151 of 1000 is 15.1% and passes. Measured against all frames, 151
// of 1151 would be about 13.1%, so the last case shows the share is taken against live keys.
INSTANTIATE_TEST_SUITE_P(Thresholds, VessaCompactionRule,
                         ::testing::Values(ThresholdCase {100, 60, false},
                                           ThresholdCase {100, 61, true},
                                           ThresholdCase {1000, 61, false},
                                           ThresholdCase {1000, 150, false},
                                           ThresholdCase {1000, 151, true}));

TEST_F(VessaBox, CompactionCopiesLiveFramesByteForByteInOffsetOrder)
{
    auto box = open();
    // Writes in order: z=1, 5, a=list, z=2, delete 5, m, a=again; flush below waits for all of
    // them.
    box->put("z", 1);
    box->put(5u, "five");
    box->put("a", Value::list({Value(1.5), Value()}));
    box->put("z", 2);
    box->deleteKey(5u);
    box->put("m", Value::dateTime(12345, true));
    box->put("a", "again");
    box->flush().get();

    const Bytes before = readFile(boxFile());
    // Live frames in the order of their offsets: z=2, m, a=again.
    std::vector<Frame> live = box->frames();
    std::sort(live.begin(), live.end(),
              [](const Frame &x, const Frame &y) { return x.offset < y.offset; });
    // The expected file is the live frames' bytes, cut from the old file and joined in offset
    // order; each frame's length must be set for the copy.
    Bytes expected;
    for (const auto &frame : live)
        expected.insert(expected.end(), before.begin() + frame.offset,
                        before.begin() + frame.offset + *frame.length);

    box->compact().get();
    EXPECT_EQ(toHex(readFile(boxFile())), toHex(expected));
    // The side file used during compaction is gone once compaction finishes.
    EXPECT_FALSE(std::filesystem::exists(dir / "testbox.vessac"));
    std::int64_t offset = 0;
    live = box->frames();
    std::sort(live.begin(), live.end(),
              [](const Frame &x, const Frame &y) { return x.offset < y.offset; });
    // After compaction the live frames sit back to back, starting from offset 0.
    for (const auto &frame : live) {
        EXPECT_EQ(frame.offset, offset);
        offset += *frame.length;
    }
    // Later writes append behind the compacted frames.
    box->put("after", true).get();
    const auto frames = box->frames();
    const auto after = std::find_if(frames.begin(), frames.end(),
                                    [](const Frame &f) { return f.key == Key("after"); });
    ASSERT_NE(after, frames.end());
    // The new frame starts right at the end of the compacted data, not at the old end of the file.
    EXPECT_EQ(after->offset, static_cast<std::int64_t>(expected.size()));

    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    EXPECT_EQ(reopened->get("a"), Value("again"));
    EXPECT_EQ(reopened->get("z"), Value(2));
    EXPECT_FALSE(reopened->containsKey(5u));
    EXPECT_EQ(reopened->get("m"), Value::dateTime(12345, true));
    EXPECT_EQ(reopened->get("after"), Value(true));
}

TEST_F(VessaBox, InterruptedCompactionFiles)
{
    const Bytes frames = frameBytes(Frame::entry(Key("k"), Value("copy")));
    // Only the copy is there: it becomes the box file.
    std::filesystem::create_directories(dir);
    // Only the copy exists, so opening moves it into place as the box file with the same bytes.
    writeFile(dir / "onlycopy.vessac", frames);
    auto onlyCopy = open("onlycopy");
    EXPECT_EQ(onlyCopy->get("k"), Value("copy"));
    EXPECT_FALSE(std::filesystem::exists(dir / "onlycopy.vessac"));
    EXPECT_EQ(readFile(dir / "onlycopy.vessa"), frames);

    // Both are there: the copy is discarded.
    writeFile(dir / "both.vessa", frameBytes(Frame::entry(Key("k"), Value("original"))));
    writeFile(dir / "both.vessac", frames);
    auto both = open("both");
    EXPECT_EQ(both->get("k"), Value("original"));
    EXPECT_FALSE(std::filesystem::exists(dir / "both.vessac"));
}

TEST_F(VessaBox, DamagedTailIsCutOffAndTheNextPutAppendsThere)
{
    std::filesystem::create_directories(dir);
    // Three good frames; good is the byte length that the file must be cut back to.
    Bytes file;
    for (int i = 0; i < 3; ++i) {
        const Bytes frame = frameBytes(Frame::entry(Key(std::uint32_t(i)), Value(i * 10)));
        file.insert(file.end(), frame.begin(), frame.end());
    }
    const std::size_t good = file.size();
    const Bytes lastFrame = frameBytes(Frame::entry(Key(9u), Value("tail")));
    // Every cut inside the last frame, and a last frame with a wrong checksum.
    std::vector<Bytes> damaged;
    // Cuts run from 1 byte up to one byte short of the whole frame, so every partial length is
    // tried.
    for (std::size_t cut = 1; cut < lastFrame.size(); ++cut) {
        Bytes f = file;
        f.insert(f.end(), lastFrame.begin(), lastFrame.begin() + cut);
        damaged.push_back(f);
    }
    Bytes badChecksum = file;
    badChecksum.insert(badChecksum.end(), lastFrame.begin(), lastFrame.end());
    // Flipping a bit in the last byte changes the stored checksum while the frame length stays
    // intact.
    badChecksum.back() ^= 1;
    damaged.push_back(badChecksum);

    for (const auto &content : damaged) {
        // The same box file is rewritten for each case; closing at the end of each round lets the
        // next open read the new content.
        writeFile(boxFile(), content);
        auto box = open();
        EXPECT_EQ(std::filesystem::file_size(boxFile()), good);
        EXPECT_EQ(box->keys(), (std::vector<Key> {Key(0u), Key(1u), Key(2u)}));
        box->put("next", 1).get();
        const auto frames = box->frames();
        EXPECT_EQ(frames.back().key, Key("next"));
        // The next frame starts where the damage was cut off.
        EXPECT_EQ(frames.back().offset, static_cast<std::int64_t>(good));
        box->close().get();
    }
}

TEST_F(VessaBox, IntactButUndecodableFrameMakesOpenFailAndLeavesTheFileAlone)
{
    std::filesystem::create_directories(dir);
    TypeRegistryImpl registry;
    registry.registerDefaultAdapters();
    Bytes file = frameBytes(Frame::entry(Key("ok"), Value(1)));
    const Bytes unknown = [&] {
        // A value of adapter id 150 (byte 182) that this engine does not know.
        Bytes frame = hex("00 00 00 00 01 01 78 b6 00 00 00 00 00 00 f0 3f");
        // The first byte becomes the total frame length, including the 4 checksum bytes appended
        // next: 16 + 4 = 20.
        frame[0] = static_cast<std::uint8_t>(frame.size() + 4);
        // The CRC-32 covers the frame bytes so far and is appended low byte first, so the frame is
        // intact and is not cut off as a damaged tail.
        const std::uint32_t crc = frame_codec::crc32(frame.data(), frame.size());
        for (int i = 0; i < 4; ++i)
            frame.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        return frame;
    }();
    file.insert(file.end(), unknown.begin(), unknown.end());
    writeFile(boxFile(), file);

    // Unlike a damaged tail, an intact frame that cannot be decoded fails the whole opening.
    auto opening = engine->openBox("testbox");
    try {
        opening.get();
        FAIL();
    } catch (const VessaError &e) {
        EXPECT_EQ(e.kind(), VessaError::Kind::UnknownTypeId);
        // rfind at position 0 checks the message only as a prefix.
        EXPECT_EQ(e.message().rfind("Cannot read, unknown typeId: 182.", 0), 0u);
    }
    // The failed opening leaves no open box, no lock file and an unchanged file.
    EXPECT_FALSE(engine->isBoxOpen("testbox"));
    EXPECT_FALSE(std::filesystem::exists(dir / "testbox.lock"));
    EXPECT_EQ(readFile(boxFile()), file);
}

// Blocks the box's disk writes on request and fails chosen ones.
class FaultGate
{
public:
    // The hook runs for each disk write. It numbers the write, records its length and wakes
    // waitForArrival, then blocks the engine's writer while its number is not below m_released, so
    // later work queues up behind it. A write marked with fail gets a WriteFault with a count of
    // at most 5 and the message "disk full"; every other write returns nullopt and proceeds.
    void install(VessaImpl &engine)
    {
        engine.setWriteFaultInjector([this](const std::string &, std::uint64_t,
                                            std::size_t length) -> std::optional<WriteFault> {
            std::unique_lock lock(m_mutex);
            const int index = m_writes++;
            m_lengths.push_back(length);
            ++m_arrived;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return index < m_released; });
            if (m_failing.count(index))
                return WriteFault {std::min<std::size_t>(length, 5), "disk full"};
            return std::nullopt;
        });
    }
    // Takes effect only if called before that write is released past the gate.
    void fail(int write) { m_failing.insert(write); }
    // Lets writes up to (not including) `count` go ahead.
    void releaseUpTo(int count)
    {
        std::lock_guard lock(m_mutex);
        m_released = count;
        m_changed.notify_all();
    }
    // Returns once `count` writes have reached the gate, counting those still held there.
    void waitForArrival(int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_arrived >= count; });
    }
    // The byte count of every write that reached the gate, in order.
    std::vector<std::size_t> lengths()
    {
        std::lock_guard lock(m_mutex);
        return m_lengths;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_writes = 0;
    int m_arrived = 0;
    // Starts high enough that every write passes until releaseUpTo lowers it.
    int m_released = 1 << 30;
    std::set<int> m_failing;
    std::vector<std::size_t> m_lengths;
};

TEST_F(VessaBox, FailedWriteUndoesItsBatchAndTheNextWriteLandsWhereItShouldHave)
{
    FaultGate gate;
    gate.install(*engine);
    // Write 0 is the put of k1, since opening writes nothing; write 1, the two-entry putAll, is
    // set to fail.
    gate.fail(1);
    auto box = open();
    box->put("k1", 1).get();
    const auto goodSize = std::filesystem::file_size(boxFile());

    auto failed = box->putAll({{"k1", 2}, {"k2", 3}});
    const VessaError error = errorOf(failed);
    // The injected message surfaces as an Io error, and both entries of the failed batch are
    // rolled back in memory.
    EXPECT_EQ(error.kind(), VessaError::Kind::Io);
    EXPECT_EQ(error.message(), "disk full");
    EXPECT_EQ(box->get("k1"), Value(1));
    EXPECT_FALSE(box->containsKey("k2"));
    EXPECT_EQ(std::filesystem::file_size(boxFile()), goodSize) << "partial bytes are cut off";

    box->put("k3", 4).get();
    EXPECT_EQ(box->frames().back().key, Key("k3"));
    // The next frame lands at the end of the good data, where the failed batch would have started.
    EXPECT_EQ(box->frames().back().offset, static_cast<std::int64_t>(goodSize));

    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    EXPECT_EQ(reopened->keys(), (std::vector<Key> {Key("k1"), Key("k3")}));
    EXPECT_EQ(reopened->get("k1"), Value(1));
}

TEST_F(VessaBox, FailedWriteLeavesALaterPendingValueInPlace)
{
    FaultGate gate;
    gate.install(*engine);
    auto box = open();
    box->put("a", 1).get();

    gate.fail(1);
    gate.releaseUpTo(1); // write 1 (a=2) waits at the gate
    // Write 1 (a=2) is held at the gate; waitForArrival(2) confirms it has arrived before a=3 is
    // queued.
    auto second = box->put("a", 2);
    gate.waitForArrival(2);
    auto third = box->put("a", 3); // queued behind the failing write
    // Memory already shows the newest queued value.
    EXPECT_EQ(box->get("a"), Value(3));
    gate.releaseUpTo(1 << 30);
    EXPECT_THROW(second.get(), VessaError);
    // Undoing the failed a=2 leaves the later pending a=3 as the current value, and its own write,
    // number 2, succeeds.
    third.get();
    EXPECT_EQ(box->get("a"), Value(3));

    gate.fail(3);
    gate.fail(4);
    // Second round: write 3 (a=4) is held, a=5 queues as write 4, and both are set to fail.
    gate.releaseUpTo(3);
    auto fourth = box->put("a", 4);
    gate.waitForArrival(4);
    auto fifth = box->put("a", 5);
    gate.releaseUpTo(1 << 30);
    EXPECT_THROW(fourth.get(), VessaError);
    EXPECT_THROW(fifth.get(), VessaError);
    EXPECT_EQ(box->get("a"), Value(3)) << "both failed: the value in the file is back";
}

TEST_F(VessaBox, FailedGroupedWriteRejectsOnlyTheBatchThatCannotBeWritten)
{
    FaultGate gate;
    gate.install(*engine);
    auto box = open();
    box->putAll({{"b", 0}, {"d", 0}}).get(); // write 0

    gate.releaseUpTo(1); // write 1 waits at the gate while three batches queue behind it
    auto first = box->put("x", 1);
    gate.waitForArrival(2);
    // These three batches queue while write 1 is held, so the engine groups them into write 2.
    auto before = box->put("a", 1);
    auto middle = box->putAll({{"b", 2}, {"c", 3}});
    auto after = box->putAll({{"d", 4}, {"b", 5}});
    // Write 2 is the group of the three; write 3, 4 and 5 each batch on its own.
    gate.fail(2);
    gate.fail(4);
    gate.releaseUpTo(1 << 30);
    first.get();
    before.get();
    const VessaError error = errorOf(middle);
    EXPECT_EQ(error.message(), "disk full");
    after.get();

    const auto lengths = gate.lengths();
    ASSERT_EQ(lengths.size(), 6u);
    // The grouped write carries exactly the bytes of the three separate retries.
    EXPECT_EQ(lengths[2], lengths[3] + lengths[4] + lengths[5]) << "one grouped write first";
    // "b" was replaced again by the batch behind the failed one; "c" existed only in it.
    EXPECT_EQ(box->get("a"), Value(1));
    EXPECT_EQ(box->get("b"), Value(5));
    EXPECT_FALSE(box->containsKey("c"));
    EXPECT_EQ(box->get("d"), Value(4));
    const auto sizeBefore = std::filesystem::file_size(boxFile());
    // The file holds writes 0, 1, 3 and 5; the failed grouped write 2 and the failed retry 4 left
    // no bytes.
    const std::uint64_t expectedSize = lengths[0] + lengths[1] + lengths[3] + lengths[5];
    EXPECT_EQ(sizeBefore, expectedSize) << "nothing of the failed batch stays in the file";

    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    // Keys come back sorted a, b, d, x, whatever their write order.
    EXPECT_EQ(reopened->keys(), (std::vector<Key> {Key("a"), Key("b"), Key("d"), Key("x")}));
    EXPECT_EQ(reopened->get("a"), Value(1));
    EXPECT_EQ(reopened->get("b"), Value(5));
    EXPECT_EQ(reopened->get("d"), Value(4));
    EXPECT_EQ(reopened->get("x"), Value(1));
}

TEST_F(VessaBox, FailedGroupedWriteKeepsTheValueFromTheFileWhenEveryBatchFails)
{
    FaultGate gate;
    gate.install(*engine);
    auto box = open();
    box->put("a", 1).get(); // write 0

    gate.releaseUpTo(1);
    auto first = box->put("x", 1); // write 1 waits at the gate
    gate.waitForArrival(2);
    auto second = box->put("a", 2);
    auto third = box->put("a", 3);
    // The grouped write and both single retries (a=2 as write 3, a=3 as write 4) fail.
    for (int write : {2, 3, 4})
        gate.fail(write);
    gate.releaseUpTo(1 << 30);
    first.get();
    EXPECT_THROW(second.get(), VessaError);
    EXPECT_THROW(third.get(), VessaError);
    // With every batch failed, a falls back to the value in the file, and the box keeps accepting
    // writes afterwards.
    EXPECT_EQ(box->get("a"), Value(1));
    box->put("y", 2).get();

    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    EXPECT_EQ(reopened->get("a"), Value(1));
    EXPECT_EQ(reopened->get("y"), Value(2));
}

TEST_F(VessaBox, CompactionKeepsFileFramesOfWritesStillInFlight)
{
    FaultGate gate;
    gate.install(*engine);
    auto box = open();
    std::vector<std::pair<Key, Value>> all;
    for (int i = 0; i < 100; ++i)
        all.emplace_back(Key(static_cast<std::uint32_t>(i)), Value(0));
    box->putAll(all).get(); // write 0
    // Each rewrite is awaited, so writes 1 to 60 go out one by one and leave 60 deleted entries,
    // right at the threshold without passing it.
    for (int i = 0; i < 60; ++i)
        box->put(static_cast<std::uint32_t>(i), 1).get(); // writes 1..60
    // Write 61 makes the 61st superseded frame and triggers compaction; the writes behind it
    // (replace key 99, delete key 98) are still pending while the file is compacted.
    const auto frameLength = frameBytes(Frame::entry(Key(0u), Value(0))).size();
    // Write 61, the 61st rewrite, is held so the replace and the delete can queue behind it;
    // releasing up to 62 lets only write 61 through. With 61 deleted of 100 live, both limits are
    // then exceeded, and compaction runs while those two changes still wait.
    gate.releaseUpTo(61);
    for (int write : {62, 63, 64}) // the group of both, then each on its own
        gate.fail(write);
    auto trigger = box->put(60u, 1);
    gate.waitForArrival(62);
    auto replace = box->put(99u, 7);
    auto remove = box->deleteKey(98u);
    gate.releaseUpTo(62);
    trigger.get();
    // 100 frames: keys 0 to 60 with their newest frames, plus keys 61 to 99 with their originals,
    // including 98 and 99, whose pending changes are not in the file yet.
    EXPECT_EQ(std::filesystem::file_size(boxFile()), 100 * frameLength)
        << "compaction ran and kept the frames of keys 98 and 99";
    gate.releaseUpTo(1 << 30);
    EXPECT_THROW(replace.get(), VessaError);
    EXPECT_THROW(remove.get(), VessaError);
    // Both pending changes failed, so keys 99 and 98 read back the value from their kept file
    // frames.
    EXPECT_EQ(box->get(99u), Value(0));
    EXPECT_EQ(box->get(98u), Value(0));

    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    auto reopened = open();
    EXPECT_EQ(reopened->length(), 100u);
    EXPECT_EQ(reopened->get(99u), Value(0));
    EXPECT_EQ(reopened->get(98u), Value(0));
}

TEST_F(VessaBox, CompactionMeetingTheEndOfTheFileEarlyFails)
{
    auto box = open();
    box->put("a", 1);
    box->put("a", 2);
    box->put("b", std::string(100, 'x'));
    box->flush().get();
    const auto size = std::filesystem::file_size(boxFile());
    // Truncating outside the engine leaves frames the engine knows about reaching past the end of
    // the file.
    std::filesystem::resize_file(boxFile(), size - 10); // behind the engine's back

    const VessaError error = errorOf(box->compact());
    EXPECT_EQ(error.message(), "Could not compact box: Unexpected EOF.");
    EXPECT_EQ(error.kind(), VessaError::Kind::Compaction);
    EXPECT_EQ(std::filesystem::file_size(boxFile()), size - 10) << "the box file is not replaced";
    EXPECT_FALSE(std::filesystem::exists(dir / "testbox.vessac"));
    // The flag stays set: no further compaction for this box until it is opened again.
    box->compact().get();
    // The second compact completes without error but copies nothing, so the superseded a=1 still
    // counts as deleted.
    EXPECT_EQ(box->deletedEntries(), 1u);
}

TEST_F(VessaBox, CallbacksRunThroughTheExecutor)
{
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // The executor only stores tasks, so completion callbacks run only when the test runs them
    // below.
    engine->setCallbackExecutor([&](std::function<void()> task) {
        std::lock_guard lock(mutex);
        posted.push_back(std::move(task));
    });
    auto box = open();
    bool called = false;
    std::exception_ptr seen;
    auto done = box->put("k", 1);
    done.then([&](const Completion<> &c) {
        called = true;
        seen = c.error();
    });
    // wait returns once the put is done, yet the callback is still parked in the list.
    done.wait();
    box->flush().get();
    EXPECT_FALSE(called) << "not run on the worker";
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex);
        // The list is swapped out under the lock, so the tasks run without holding it.
        tasks.swap(posted);
    }
    for (auto &task : tasks)
        task();
    EXPECT_TRUE(called);
    // A null exception_ptr means the put succeeded.
    EXPECT_FALSE(seen);
}

TEST_F(VessaBox, EngineTeardownFinishesQueuedWritesAndReleasesTheLock)
{
    auto box = open();
    for (int i = 0; i < 1000; ++i)
        box->put(static_cast<std::uint32_t>(i), i);
    // Destroying the engine writes out every queued put and closes the box, even though the test
    // still holds the box object.
    engine.reset();
    EXPECT_FALSE(box->isOpen());
    EXPECT_TRUE(std::filesystem::exists(dir / "testbox.lock")) << "stays for the next start";
    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
    // The fresh engine opens despite the lock file left behind, unlike the live second engine in
    // the next test, so the file's existence alone does not refuse an open.
    auto reopened = open();
    EXPECT_EQ(reopened->length(), 1000u);
    EXPECT_EQ(reopened->get(999u), Value(999));
}

TEST_F(VessaBox, SecondHandleInTheSameProcessIsRefusedTheLock)
{
    auto box = open("corvello_dashboard");
    VessaImpl other;
    other.init(dir);
    // A second engine in the same process, sharing the folder, is refused while the first holds
    // the box open; thrownBy catches the error thrown by the awaited completion.
    const VessaError error = thrownBy([&] { other.openBox("corvello_dashboard").get(); });
    EXPECT_EQ(error.kind(), VessaError::Kind::Locked);
    EXPECT_EQ(error.message().rfind("Box \"corvello_dashboard\" is locked by another process", 0),
              0u)
        << error.message();
    EXPECT_TRUE(std::filesystem::exists(dir / "corvello_dashboard.lock"))
        << "the refused open leaves the owner's lock file alone";
    box->put("still", "works").get();
}

} // namespace
} // namespace vessa::test
