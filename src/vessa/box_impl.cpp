#include "box_state.h"
#include "vessa/box.h"

namespace vessa {

BoxImpl::BoxImpl(std::shared_ptr<BoxState> state)
    : state_(std::move(state))
{ }

BoxImpl::~BoxImpl() = default;

const std::string &BoxImpl::name() const noexcept
{
    return state_->name;
}

bool BoxImpl::isOpen() const noexcept
{
    return state_->isOpen();
}

std::filesystem::path BoxImpl::path() const
{
    return state_->boxFile;
}

Value BoxImpl::get(const Key &key, const Value &defaultValue) const
{
    return state_->get(key, defaultValue);
}

bool BoxImpl::containsKey(const Key &key) const
{
    return state_->containsKey(key);
}

std::vector<Key> BoxImpl::keys() const
{
    return state_->keys();
}

std::size_t BoxImpl::length() const
{
    return state_->length();
}

Completion<> BoxImpl::put(const Key &key, Value value)
{
    return state_->write(Frame::entry(key, std::move(value)));
}

Completion<> BoxImpl::putAll(std::vector<std::pair<Key, Value>> entries)
{
    std::vector<Frame> frames;
    frames.reserve(entries.size());
    for (auto &[key, value] : entries)
        frames.push_back(Frame::entry(std::move(key), std::move(value)));
    return state_->write(std::move(frames));
}

Completion<> BoxImpl::deleteKey(const Key &key)
{
    return state_->write(Frame::deletion(key));
}

Completion<> BoxImpl::deleteAll(std::vector<Key> keys)
{
    std::vector<Frame> frames;
    frames.reserve(keys.size());
    for (auto &key : keys)
        frames.push_back(Frame::deletion(std::move(key)));
    return state_->write(std::move(frames));
}

Completion<> BoxImpl::compact()
{
    return state_->compact();
}

Completion<> BoxImpl::close()
{
    return state_->close();
}

Completion<> BoxImpl::flush()
{
    return state_->flush();
}

std::vector<Frame> BoxImpl::frames() const
{
    return state_->frames();
}

std::uint64_t BoxImpl::deletedEntries() const
{
    return state_->deletedEntries();
}

} // namespace vessa
