#pragma once

#include "vessa/frame.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace vessa {

// One write in flight: the keys it stored and the frames it displaced.
struct KeyTransaction
{
    std::vector<Key> added;
    std::map<Key, std::shared_ptr<Frame>> displaced;
};

// Hashing and equality over Key and KeyView alike, for lookups without building a Key.
// (Not declared noexcept, so that the standard library keeps each node's hash and compares it
// before the keys.)
struct KeyHash
{
    using is_transparent = void;
    std::size_t operator()(const Key &key) const;
    std::size_t operator()(const KeyView &key) const;
};

struct KeyEqual
{
    using is_transparent = void;
    bool operator()(const Key &a, const Key &b) const noexcept { return a == b; }
    bool operator()(const Key &a, const KeyView &b) const noexcept;
    bool operator()(const KeyView &a, const Key &b) const noexcept { return (*this)(b, a); }
};

// All entries of a box, with the bookkeeping for pending writes. Lookups go through a hash
// index; the key order is produced when asked for. Not thread-safe; BoxImpl guards it.
class Keystore
{
public:
    using Index = std::map<Key, std::shared_ptr<Frame>>;
    using HashIndex = std::unordered_map<Key, std::shared_ptr<Frame>, KeyHash, KeyEqual>;

    std::size_t length() const noexcept { return m_entries.size(); }
    bool containsKey(const Key &key) const { return m_entries.find(key) != m_entries.end(); }
    const Frame *frame(const Key &key) const;
    // The entries in key order (built on demand after changes).
    const Index &index() const;
    // The entries in no particular order.
    const HashIndex &entries() const noexcept { return m_entries; }

    // Deletion frame: removes the key (deleted entries + 1 when something was removed).
    // Value frame: inserts or replaces (deleted entries + 1 when replaced) and raises the
    // auto-increment for integer keys. Returns the displaced frame, if any.
    std::shared_ptr<Frame> insert(std::shared_ptr<Frame> frame);
    // insert() for frames read from the box file: reuses the storage of a replaced frame that
    // nothing else refers to.
    void load(Frame &&frame);
    void load(const KeyView &key, Value &&value, bool deleted, std::int64_t offset,
              std::uint32_t length);

    // Inserts the frames and queues a transaction; false when nothing was added or displaced
    // (then nothing needs writing and no transaction is queued).
    bool beginTransaction(std::span<const std::shared_ptr<Frame>> frames);
    bool beginTransaction(const std::vector<std::shared_ptr<Frame>> &frames)
    {
        return beginTransaction(std::span<const std::shared_ptr<Frame>>(frames));
    }
    // The oldest pending transaction succeeded.
    void commitTransaction();
    // The oldest pending transaction failed: its displaced frames come back and its added keys
    // go, except where a later pending transaction touched the key (that one takes over the
    // displaced frame). Returns the keys whose entry changed.
    std::vector<Key> cancelTransaction();
    const std::deque<KeyTransaction> &pendingTransactions() const noexcept
    {
        return m_transactions;
    }

    std::uint64_t deletedEntries() const noexcept { return m_deletedEntries; }
    void setDeletedEntries(std::uint64_t count) noexcept { m_deletedEntries = count; }
    std::int64_t autoIncrement() const noexcept { return m_autoIncrement; }

    void clear();

private:
    HashIndex m_entries;
    mutable std::optional<Index> m_ordered;
    std::uint64_t m_deletedEntries = 0;
    std::int64_t m_autoIncrement = -1;
    std::deque<KeyTransaction> m_transactions;
};

} // namespace vessa
