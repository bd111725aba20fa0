/*
 * Tests Keystore, the index of the latest frame for each key. It checks the key order, counts of
 * superseded frames, and autoIncrement. It also checks transactions: beginTransaction applies
 * frames at once and queues them, and commitTransaction or cancelTransaction then settles the
 * oldest pending transaction. Frames built without an offset stand for writes that are not yet in
 * the file.
 */
#include "tests/vessa/test_support.h"
#include "vessa/keystore.h"

namespace vessa::test {
namespace {

std::shared_ptr<Frame> entry(Key key, Value value, std::int64_t offset = -1)
{
    // An offset of -1 marks a frame that has not been written to the file.
    auto frame = std::make_shared<Frame>(std::move(key), std::move(value));
    frame->offset = offset;
    return frame;
}

std::shared_ptr<Frame> deletion(Key key)
{
    // A deletion frame has a null value with the deleted flag set.
    return std::make_shared<Frame>(std::move(key), Value(), true);
}

TEST(VessaKeyOrder, IntegersFirstThenStringsByUtf16CodeUnits)
{
    // U+FF21 (fullwidth A) is one UTF-16 unit above the surrogates; U+1F600 is a surrogate
    // pair. By code units the emoji sorts first, although its UTF-8 bytes sort last.
    const std::vector<Key> ordered = {Key(0u),
                                      Key(2u),
                                      Key(4294967295u),
                                      Key(""),
                                      Key("A"),
                                      Key("B"),
                                      Key("a"),
                                      Key("ab"),
                                      Key("\xc3\xa9"),
                                      Key("\xf0\x9f\x98\x80"),
                                      Key("\xef\xbc\xa1")};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(ordered[i], ordered[i + 1]) << i;
        EXPECT_GT(ordered[i + 1], ordered[i]) << i;
    }
    Keystore keystore;
    // Inserting in reverse checks that the index sorts keys rather than keeping insertion order.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        keystore.insert(entry(*it, Value(1)));
    std::vector<Key> keys;
    for (const auto &[key, frame] : keystore.index())
        keys.push_back(key);
    EXPECT_EQ(keys, ordered);
}

TEST(VessaKeyOrder, IntegerKeysOutsideTheRangeAreRefused)
{
    // Integer keys must fit in 32 unsigned bits: -1 and 2^32 are refused, and 4294967295 is kept.
    EXPECT_THROW(Key(-1), VessaError);
    EXPECT_THROW(Key(std::int64_t(1) << 32), VessaError);
    EXPECT_EQ(Key(std::uint64_t(4294967295u)).intValue(), 4294967295u);
}

TEST(VessaKeystore, CountsSupersededFramesAndAutoIncrement)
{
    Keystore keystore;
    for (int i = 0; i < 20; ++i)
        keystore.insert(entry(Key("same"), Value(i)));
    // Twenty frames for one key leave one live key and 19 superseded frames.
    EXPECT_EQ(keystore.length(), 1u);
    EXPECT_EQ(keystore.deletedEntries(), 19u);
    keystore.insert(entry(Key(41u), Value(1)));
    keystore.insert(entry(Key(7u), Value(1)));
    // autoIncrement is the largest integer key seen, 41, not the last one inserted, 7.
    EXPECT_EQ(keystore.autoIncrement(), 41);
    keystore.insert(deletion(Key("missing")));
    // Deleting an absent key supersedes nothing. Deleting "same" supersedes its live frame, and
    // the count rises to 20.
    EXPECT_EQ(keystore.deletedEntries(), 19u);
    keystore.insert(deletion(Key("same")));
    EXPECT_EQ(keystore.deletedEntries(), 20u);
    EXPECT_FALSE(keystore.containsKey(Key("same")));
}

class VessaKeystoreTransactions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Offsets 0 and 10 mark these frames as already in the file, so cancelling restores them.
        keystore.insert(entry(Key("a"), Value("a0"), 0));
        keystore.insert(entry(Key("b"), Value("b0"), 10));
    }
    Value valueOf(const char *key) const
    {
        const Frame *frame = keystore.frame(Key(key));
        // "<absent>" lets one comparison tell a missing key from a stored value.
        return frame ? frame->value : Value("<absent>");
    }
    Keystore keystore;
};

TEST_F(VessaKeystoreTransactions, NothingToWriteForDeletionOfAbsentKey)
{
    // false means nothing is pending, because the deletion would change nothing.
    EXPECT_FALSE(keystore.beginTransaction({deletion(Key("zzz"))}));
    EXPECT_TRUE(keystore.pendingTransactions().empty());
}

TEST_F(VessaKeystoreTransactions, CancelRestoresDisplacedAndRemovesAdded)
{
    ASSERT_TRUE(
        keystore.beginTransaction({entry(Key("a"), Value("a1")), entry(Key("new"), Value(1)),
                                   entry(Key("a"), Value("a2")), deletion(Key("b"))}));
    // Frames in one transaction apply in order, so the second write to "a" and the deletion of "b"
    // are visible at once.
    EXPECT_EQ(valueOf("a"), Value("a2"));
    EXPECT_EQ(valueOf("b"), Value("<absent>"));
    keystore.cancelTransaction();
    EXPECT_EQ(valueOf("a"), Value("a0"));
    EXPECT_EQ(valueOf("b"), Value("b0"));
    EXPECT_EQ(valueOf("new"), Value("<absent>"));
}

TEST_F(VessaKeystoreTransactions, LaterPendingWriteTakesOverTheDisplacedFrame)
{
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("a"), Value("a1"))}));
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("a"), Value("a2"))}));
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("n"), Value("n1"))}));
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("n"), Value("n2"))}));

    // Transactions settle oldest first. Cancelling a1 leaves a2 in place, because a2 had already
    // replaced it.
    keystore.cancelTransaction(); // a1 fails: the value a2 stays
    EXPECT_EQ(valueOf("a"), Value("a2"));
    keystore.cancelTransaction(); // a2 fails too: back to the value in the file
    EXPECT_EQ(valueOf("a"), Value("a0"));

    keystore.cancelTransaction(); // n1 fails: n2 stays
    EXPECT_EQ(valueOf("n"), Value("n2"));
    keystore.cancelTransaction(); // n2 fails: the key never reached the file
    EXPECT_EQ(valueOf("n"), Value("<absent>"));
}

TEST_F(VessaKeystoreTransactions, CommitKeepsTheNewValues)
{
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("a"), Value("a1"))}));
    ASSERT_TRUE(keystore.beginTransaction({entry(Key("a"), Value("a2"))}));
    keystore.commitTransaction();
    // Once a1 is committed, it becomes the frame a2 had displaced, so cancelling a2 brings back a1
    // rather than a0.
    keystore.cancelTransaction(); // a2 fails: a1 was written, so it comes back
    EXPECT_EQ(valueOf("a"), Value("a1"));
}

} // namespace
} // namespace vessa::test
