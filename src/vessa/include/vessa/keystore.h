#pragma once

#include "vessa/frame.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace vessa {

// One write in flight: the keys it stored and the frames it displaced.
struct KeyTransaction
{
    std::vector<Key> added;
    std::map<Key, std::shared_ptr<Frame>> displaced;
};

// All entries of a box in key order, with the bookkeeping for pending writes. Not thread-safe;
// BoxImpl guards it.
class Keystore
{
public:
    using Index = std::map<Key, std::shared_ptr<Frame>>;

    std::size_t length() const noexcept { return index_.size(); }
    bool containsKey(const Key &key) const { return index_.find(key) != index_.end(); }
    const Frame *frame(const Key &key) const;
    const Index &index() const noexcept { return index_; }

    // Deletion frame: removes the key (deleted entries + 1 when something was removed).
    // Value frame: inserts or replaces (deleted entries + 1 when replaced) and raises the
    // auto-increment for integer keys. Returns the displaced frame, if any.
    std::shared_ptr<Frame> insert(std::shared_ptr<Frame> frame);

    // Inserts the frames and queues a transaction; false when nothing was added or displaced
    // (then nothing needs writing and no transaction is queued).
    bool beginTransaction(const std::vector<std::shared_ptr<Frame>> &frames);
    // The oldest pending transaction succeeded.
    void commitTransaction();
    // The oldest pending transaction failed: its displaced frames come back and its added keys
    // go, except where a later pending transaction touched the key (that one takes over the
    // displaced frame). Returns the keys whose entry changed.
    std::vector<Key> cancelTransaction();
    const std::deque<KeyTransaction> &pendingTransactions() const noexcept { return transactions_; }

    std::uint64_t deletedEntries() const noexcept { return deletedEntries_; }
    void setDeletedEntries(std::uint64_t count) noexcept { deletedEntries_ = count; }
    std::int64_t autoIncrement() const noexcept { return autoIncrement_; }

    void clear();

private:
    Index index_;
    std::uint64_t deletedEntries_ = 0;
    std::int64_t autoIncrement_ = -1;
    std::deque<KeyTransaction> transactions_;
};

} // namespace vessa
