/*
 * A thin handle that forwards each call to a shared BoxState. Reads go straight to the state's
 * keystore accessors. put, putAll, deleteKey and deleteAll first turn their arguments into entry
 * or deletion frames and then hand them to BoxState::write, which encodes and queues them.
 * compact, close and flush return the state's completions unchanged, and the handle holds nothing
 * but the shared pointer.
 */
#include "box_state.h"
#include "vessa/box.h"

namespace vessa {

BoxImpl::BoxImpl(std::shared_ptr<BoxState> state)
    : m_state(std::move(state))
{ }

BoxImpl::~BoxImpl() = default;

const std::string &BoxImpl::name() const noexcept
{
    return m_state->name;
}

bool BoxImpl::isOpen() const noexcept
{
    return m_state->isOpen();
}

std::filesystem::path BoxImpl::path() const
{
    return m_state->boxFile;
}

Value BoxImpl::get(const Key &key, const Value &defaultValue) const
{
    return m_state->get(key, defaultValue);
}

bool BoxImpl::containsKey(const Key &key) const
{
    return m_state->containsKey(key);
}

std::vector<Key> BoxImpl::keys() const
{
    return m_state->keys();
}

std::size_t BoxImpl::length() const
{
    return m_state->length();
}

Completion<> BoxImpl::put(const Key &key, Value value)
{
    return m_state->write(Frame::entry(key, std::move(value)));
}

Completion<> BoxImpl::putAll(std::vector<std::pair<Key, Value>> entries)
{
    // The entries are moved out of the by-value vector, and all of their frames go to one write
    // call, so they are encoded and committed as a single batch in one transaction.
    std::vector<Frame> frames;
    frames.reserve(entries.size());
    for (auto &[key, value] : entries)
        frames.push_back(Frame::entry(std::move(key), std::move(value)));
    return m_state->write(std::move(frames));
}

Completion<> BoxImpl::deleteKey(const Key &key)
{
    return m_state->write(Frame::deletion(key));
}

Completion<> BoxImpl::deleteAll(std::vector<Key> keys)
{
    std::vector<Frame> frames;
    frames.reserve(keys.size());
    // The keys are moved into deletion frames, which are then written as one batch just like
    // putAll.
    for (auto &key : keys)
        frames.push_back(Frame::deletion(std::move(key)));
    return m_state->write(std::move(frames));
}

Completion<> BoxImpl::compact()
{
    return m_state->compact();
}

Completion<> BoxImpl::close()
{
    return m_state->close();
}

Completion<> BoxImpl::flush()
{
    return m_state->flush();
}

std::vector<Frame> BoxImpl::frames() const
{
    return m_state->frames();
}

std::uint64_t BoxImpl::deletedEntries() const
{
    return m_state->deletedEntries();
}

} // namespace vessa
