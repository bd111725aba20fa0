/*
 * Holds a box's entries in a hash index whose hash and equality accept both Key and KeyView, so
 * frames read from the file are looked up without building a Key. insert() applies one frame,
 * counting replaced or removed entries and raising the auto-increment. load() is the file-reading
 * path that reuses a frame only the keystore holds. beginTransaction, commitTransaction and
 * cancelTransaction queue, per write, the keys it added and the frames it displaced, so a failed
 * oldest write can be undone while later pending writes inherit what it displaced. The key-ordered
 * map is a cache: any change to the entries resets it, and index() rebuilds it.
 */
#include "vessa/keystore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace vessa {

namespace {

std::uint64_t mix(std::uint64_t h) noexcept
{
    h ^= h >> 31;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 29;
    return h;
}

std::uint64_t load64(const char *p) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

std::uint32_t load32(const char *p) noexcept
{
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// Key and KeyView hashing both end here for strings, which keeps heterogeneous lookups consistent.
std::size_t hashText(std::string_view text) noexcept
{
    // Keys are short: whole words, then the last (overlapping) word.
    const char *p = text.data();
    const std::size_t size = text.size();
    // Seeding with the size separates texts that pack to the same bits, such as "a" and "a\0",
    // whose tails below are equal.
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    if (size >= 8) {
        // The loop stops before the last full word, which the return covers. For 12 bytes it mixes
        // bytes 0..7, then bytes 4..11; for exactly 8 bytes the loop does nothing.
        for (std::size_t i = 0; i + 8 < size; i += 8)
            h = mix((h ^ load64(p + i)) * 0xbf58476d1ce4e5b9ull);
        return mix(h ^ load64(p + size - 8));
    }
    if (size >= 4)
        return mix(h ^ (std::uint64_t(load32(p)) << 32 | load32(p + size - 4)));
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < size; ++i)
        tail |= std::uint64_t(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return mix(h ^ tail);
}

} // namespace

std::size_t KeyHash::operator()(const Key &key) const
{
    return key.isInt() ? mix(key.intValue()) : hashText(key.stringValue());
}

std::size_t KeyHash::operator()(const KeyView &key) const
{
    if (const auto *number = std::get_if<std::uint32_t>(&key))
        return mix(*number);
    return hashText(std::get<std::string_view>(key));
}

bool KeyEqual::operator()(const Key &a, const KeyView &b) const noexcept
{
    if (const auto *number = std::get_if<std::uint32_t>(&b))
        return a.isInt() && a.intValue() == *number;
    return a.isString() && std::string_view(a.stringValue()) == std::get<std::string_view>(b);
}

const Frame *Keystore::frame(const Key &key) const
{
    auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second.get();
}

const Keystore::Index &Keystore::index() const
{
    // Built only when asked for after a change, so a run of inserts costs no tree updates.
    if (!m_ordered)
        m_ordered.emplace(m_entries.begin(), m_entries.end());
    return *m_ordered;
}

std::shared_ptr<Frame> Keystore::insert(std::shared_ptr<Frame> frame)
{
    m_ordered.reset();
    if (frame->deleted) {
        auto found = m_entries.find(frame->key);
        if (found == m_entries.end())
            return nullptr;
        std::shared_ptr<Frame> displaced = std::move(found->second);
        m_entries.erase(found);
        ++m_deletedEntries;
        return displaced;
    }
    // Only value frames raise it: starting from -1, a first put at key 0 makes it 0.
    if (frame->key.isInt() && std::int64_t(frame->key.intValue()) > m_autoIncrement)
        m_autoIncrement = frame->key.intValue();
    auto [position, inserted] = m_entries.try_emplace(frame->key, frame);
    if (inserted)
        return nullptr;
    std::shared_ptr<Frame> displaced = std::move(position->second);
    position->second = std::move(frame);
    ++m_deletedEntries;
    return displaced;
}

void Keystore::load(const KeyView &key, Value &&value, bool deleted, std::int64_t offset,
                    std::uint32_t length)
{
    if (!deleted) {
        auto found = m_entries.find(key);
        // A use count of 1 means no pending transaction or caller holds the frame, so overwriting
        // it in place is invisible to anyone else. The key already raised the auto-increment when
        // this frame was first inserted.
        if (found != m_entries.end() && found->second.use_count() == 1) {
            m_ordered.reset();
            found->second->value = std::move(value);
            found->second->length = length;
            found->second->offset = offset;
            ++m_deletedEntries;
            return;
        }
    }
    Key owned = std::holds_alternative<std::uint32_t>(key) ? Key(std::get<std::uint32_t>(key))
                                                           : Key(std::get<std::string_view>(key));
    auto frame = std::make_shared<Frame>(std::move(owned), std::move(value), deleted);
    frame->length = length;
    frame->offset = offset;
    insert(std::move(frame));
}

void Keystore::load(Frame &&frame)
{
    if (!frame.deleted) {
        auto found = m_entries.find(frame.key);
        if (found != m_entries.end() && found->second.use_count() == 1) {
            m_ordered.reset();
            found->second->value = std::move(frame.value);
            found->second->length = frame.length;
            found->second->offset = frame.offset;
            ++m_deletedEntries;
            return;
        }
    }
    insert(std::make_shared<Frame>(std::move(frame)));
}

bool Keystore::beginTransaction(std::span<const std::shared_ptr<Frame>> frames)
{
    KeyTransaction transaction;
    // Deletions are not recorded as added; whatever a deletion removed is kept in displaced and
    // comes back on cancel.
    for (const auto &frame : frames) {
        if (!frame->deleted)
            transaction.added.push_back(frame->key);
        if (auto displaced = insert(frame))
            transaction.displaced.emplace(frame->key, std::move(displaced)); // keeps the oldest
    }
    // Returns false only when every frame deleted a key that was absent.
    if (transaction.added.empty() && transaction.displaced.empty())
        return false;
    m_transactions.push_back(std::move(transaction));
    return true;
}

void Keystore::commitTransaction()
{
    if (!m_transactions.empty())
        m_transactions.pop_front();
}

std::vector<Key> Keystore::cancelTransaction()
{
    std::vector<Key> changed;
    if (m_transactions.empty())
        return changed;
    KeyTransaction transaction = std::move(m_transactions.front());
    m_transactions.pop_front();
    m_ordered.reset();

    // Every transaction still queued began after this one.
    auto laterTouching = [this](const Key &key) -> KeyTransaction * {
        for (auto &later : m_transactions) {
            if (later.displaced.count(key)
                || std::find(later.added.begin(), later.added.end(), key) != later.added.end())
                return &later;
        }
        return nullptr;
    };

    for (auto &[key, displaced] : transaction.displaced) {
        if (KeyTransaction *later = laterTouching(key)) {
            // The later write owns the current entry; it inherits the frame from before this
            // write, so cancelling it afterwards restores that frame.
            later->displaced.insert_or_assign(key, displaced);
        } else {
            m_entries.insert_or_assign(key, displaced);
            changed.push_back(key);
        }
    }
    for (const Key &key : transaction.added) {
        // The first loop already put back the earlier frame of this key.
        if (transaction.displaced.count(key))
            continue;
        if (KeyTransaction *later = laterTouching(key)) {
            // The key did not exist before this write: the later write displaced nothing real.
            later->displaced.erase(key);
        } else if (m_entries.erase(key)) {
            changed.push_back(key);
        }
    }
    return changed;
}

void Keystore::clear()
{
    m_entries.clear();
    m_ordered.reset();
    m_deletedEntries = 0;
    m_autoIncrement = -1;
    m_transactions.clear();
}

} // namespace vessa
