#include "vessa/keystore.h"

#include <algorithm>

namespace vessa {

const Frame *Keystore::frame(const Key &key) const
{
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second.get();
}

std::shared_ptr<Frame> Keystore::insert(std::shared_ptr<Frame> frame)
{
    if (frame->deleted) {
        auto found = index_.find(frame->key);
        if (found == index_.end())
            return nullptr;
        std::shared_ptr<Frame> displaced = std::move(found->second);
        index_.erase(found);
        ++deletedEntries_;
        return displaced;
    }
    if (frame->key.isInt() && std::int64_t(frame->key.intValue()) > autoIncrement_)
        autoIncrement_ = frame->key.intValue();
    auto [position, inserted] = index_.try_emplace(frame->key, frame);
    if (inserted)
        return nullptr;
    std::shared_ptr<Frame> displaced = std::move(position->second);
    position->second = std::move(frame);
    ++deletedEntries_;
    return displaced;
}

bool Keystore::beginTransaction(const std::vector<std::shared_ptr<Frame>> &frames)
{
    KeyTransaction transaction;
    for (const auto &frame : frames) {
        if (!frame->deleted)
            transaction.added.push_back(frame->key);
        if (auto displaced = insert(frame))
            transaction.displaced.emplace(frame->key, std::move(displaced)); // keeps the oldest
    }
    if (transaction.added.empty() && transaction.displaced.empty())
        return false;
    transactions_.push_back(std::move(transaction));
    return true;
}

void Keystore::commitTransaction()
{
    if (!transactions_.empty())
        transactions_.pop_front();
}

std::vector<Key> Keystore::cancelTransaction()
{
    std::vector<Key> changed;
    if (transactions_.empty())
        return changed;
    KeyTransaction transaction = std::move(transactions_.front());
    transactions_.pop_front();

    // Every transaction still queued began after this one.
    auto laterTouching = [this](const Key &key) -> KeyTransaction * {
        for (auto &later : transactions_) {
            if (later.displaced.count(key)
                || std::find(later.added.begin(), later.added.end(), key) != later.added.end())
                return &later;
        }
        return nullptr;
    };

    for (auto &[key, displaced] : transaction.displaced) {
        if (KeyTransaction *later = laterTouching(key)) {
            later->displaced.insert_or_assign(key, displaced);
        } else {
            index_.insert_or_assign(key, displaced);
            changed.push_back(key);
        }
    }
    for (const Key &key : transaction.added) {
        if (transaction.displaced.count(key))
            continue;
        if (KeyTransaction *later = laterTouching(key)) {
            // The key did not exist before this write: the later write displaced nothing real.
            later->displaced.erase(key);
        } else if (index_.erase(key)) {
            changed.push_back(key);
        }
    }
    return changed;
}

void Keystore::clear()
{
    index_.clear();
    deletedEntries_ = 0;
    autoIncrement_ = -1;
    transactions_.clear();
}

} // namespace vessa
