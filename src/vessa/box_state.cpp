#include "box_state.h"

#include "backend_manager.h"
#include "vessa/frame_codec.h"
#include "vessa/vessa_error.h"

#include <algorithm>
#include <set>

namespace vessa {

namespace {

constexpr std::uint64_t compactionMinDeletedEntries = 60;
constexpr double compactionMinDeletedRatio = 0.15;
constexpr std::size_t maxBacklogBeforeCompaction = 64;
constexpr int maxDeferredCompactions = 32;

} // namespace

VessaError closedBoxError()
{
    return VessaError(VessaError::Kind::BoxClosed, "Box has already been closed.");
}

BoxState::BoxState(std::string boxName, std::filesystem::path homePath,
                   std::weak_ptr<VessaImpl::Shared> engine)
    : name(std::move(boxName))
    , home(std::move(homePath))
    , boxFile(BackendManager::filePath(home, name, ".vessa"))
    , engine_(std::move(engine))
    , sync_([this](std::vector<WriteRequest> &group) { writeGroup(group); })
{ }

BoxState::~BoxState()
{
    sync_.stop();
}

EngineSnapshot BoxState::engineSnapshot() const
{
    if (auto engine = engine_.lock())
        return engine->snapshot();
    return {};
}

void BoxState::requireOpen() const
{
    if (!open_)
        throw closedBoxError();
}

void BoxState::openOnWorker(const TypeRegistryImpl *registry,
                            const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    backend_ = BackendManager::open(name, home);
    try {
        std::lock_guard lock(mutex_);
        backend_->initialize(registry, keystore_, unknownTypeHandler);
    } catch (...) {
        backend_->close(true);
        backend_.reset();
        std::lock_guard lock(mutex_);
        open_ = false;
        keystore_.clear();
        throw;
    }
}

bool BoxState::isOpen() const
{
    std::lock_guard lock(mutex_);
    return open_;
}

Value BoxState::get(const Key &key, const Value &defaultValue) const
{
    std::lock_guard lock(mutex_);
    requireOpen();
    if (const Frame *frame = keystore_.frame(key))
        return frame->value;
    return defaultValue;
}

bool BoxState::containsKey(const Key &key) const
{
    std::lock_guard lock(mutex_);
    requireOpen();
    return keystore_.containsKey(key);
}

std::vector<Key> BoxState::keys() const
{
    std::lock_guard lock(mutex_);
    requireOpen();
    std::vector<Key> out;
    out.reserve(keystore_.length());
    for (const auto &entry : keystore_.index())
        out.push_back(entry.first);
    return out;
}

std::size_t BoxState::length() const
{
    std::lock_guard lock(mutex_);
    requireOpen();
    return keystore_.length();
}

std::vector<Frame> BoxState::frames() const
{
    std::lock_guard lock(mutex_);
    requireOpen();
    std::vector<Frame> out;
    out.reserve(keystore_.length());
    for (const auto &entry : keystore_.index())
        out.push_back(*entry.second);
    return out;
}

std::uint64_t BoxState::deletedEntries() const
{
    std::lock_guard lock(mutex_);
    return keystore_.deletedEntries();
}

Completion<> BoxState::write(std::vector<Frame> frames)
{
    return write(frames.data(), frames.size());
}

Completion<> BoxState::write(Frame frame)
{
    return write(&frame, 1);
}

Completion<> BoxState::write(Frame *frames, std::size_t count)
{
    EngineSnapshot engine = engineSnapshot();
    Promise<> promise(engine.executor);
    try {
        std::lock_guard lock(mutex_);
        requireOpen();
        if (writerRegistry_ != engine.registry) {
            writerRegistry_ = engine.registry;
            writer_ = BinaryWriterImpl(writerRegistry_.get());
        }
        writer_.clear();
        std::shared_ptr<Frame> single;
        std::vector<std::shared_ptr<Frame>> many;
        many.reserve(count > 1 ? count : 0);
        for (std::size_t i = 0; i < count; ++i) {
            Frame &frame = frames[i];
            frame.offset = -1;
            frame.length = frame_codec::encodeFrame(writer_, frame);
            auto stored = std::make_shared<Frame>(std::move(frame));
            if (count == 1)
                single = std::move(stored);
            else
                many.push_back(std::move(stored));
        }
        const std::span<const std::shared_ptr<Frame>> batch = single
            ? std::span<const std::shared_ptr<Frame>>(&single, 1)
            : std::span<const std::shared_ptr<Frame>>(many);
        if (!keystore_.beginTransaction(batch)) {
            promise.resolve();
            return promise.completion();
        }
        // Queued while the keystore is locked, so that transactions and writes keep one order.
        sync_.syncWrite(WriteRequest {FrameBytes(writer_.bytes()), std::move(single),
                                      std::move(many), promise});
    } catch (...) {
        promise.reject(std::current_exception());
    }
    return promise.completion();
}

std::exception_ptr BoxState::writeToFile(const std::uint8_t *data, std::size_t size,
                                         std::uint64_t &offset)
{
    try {
        if (!backend_)
            throw closedBoxError();
        backend_->setWriteFaultInjector(engineSnapshot().faultInjector);
        offset = backend_->writeFrames(data, size);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void BoxState::finishTransaction(const WriteRequest &request, std::uint64_t offset,
                                 const std::exception_ptr &error)
{
    if (error) {
        keystore_.cancelTransaction();
        return;
    }
    for (const auto &frame : request.batch()) {
        frame->offset = static_cast<std::int64_t>(offset);
        offset += *frame->length;
    }
    keystore_.commitTransaction();
}

void BoxState::writeGroup(std::vector<WriteRequest> &group)
{
    const std::uint8_t *data = group.front().bytes.data();
    std::size_t size = group.front().bytes.size();
    if (group.size() > 1) {
        groupBuffer_.clear();
        for (const auto &request : group)
            groupBuffer_.insert(groupBuffer_.end(), request.bytes.data(),
                                request.bytes.data() + request.bytes.size());
        data = groupBuffer_.data();
        size = groupBuffer_.size();
    }

    std::uint64_t offset = 0;
    const std::exception_ptr groupError = writeToFile(data, size, offset);
    // Each batch's own outcome: the group's, or, when a group of several could not be written,
    // that of the batch written on its own, so that one bad batch costs no other its write.
    std::vector<std::exception_ptr> errors(group.size(), groupError);
    bool anyWritten = !groupError;
    if (groupError && group.size() > 1) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            std::uint64_t own = 0;
            errors[i] = writeToFile(group[i].bytes.data(), group[i].bytes.size(), own);
            anyWritten = anyWritten || !errors[i];
            std::lock_guard lock(mutex_);
            finishTransaction(group[i], own, errors[i]);
        }
    } else {
        std::lock_guard lock(mutex_);
        for (auto &request : group) {
            finishTransaction(request, offset, groupError);
            if (!groupError)
                offset += request.bytes.size();
        }
    }

    bool compactNow = false;
    if (anyWritten) {
        std::lock_guard lock(mutex_);
        compactNow = compactionNeeded();
    }
    // While a backlog of writes waits, compaction waits for it (a bounded number of times), as
    // a compaction queued behind those writes would: the backlog then costs one compaction
    // instead of one per group.
    if (compactNow && sync_.queued() > maxBacklogBeforeCompaction
        && deferredCompactions_ < maxDeferredCompactions) {
        ++deferredCompactions_;
        compactNow = false;
    }
    if (compactNow)
        deferredCompactions_ = 0;

    // A failed compaction is reported to the last write that triggered it; the writes stay.
    std::exception_ptr compactionError;
    if (compactNow) {
        try {
            compactOnWorker();
        } catch (...) {
            compactionError = std::current_exception();
        }
    }
    std::size_t lastWritten = group.size();
    for (std::size_t i = 0; i < group.size(); ++i)
        if (!errors[i])
            lastWritten = i;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (errors[i])
            group[i].promise.reject(errors[i]);
        else if (compactionError && i == lastWritten)
            group[i].promise.reject(compactionError);
        else
            group[i].promise.resolve();
    }
}

bool BoxState::compactionNeeded() const
{
    const std::uint64_t deleted = keystore_.deletedEntries();
    return deleted > compactionMinDeletedEntries
        && static_cast<double>(deleted) / static_cast<double>(keystore_.length())
        > compactionMinDeletedRatio;
}

void BoxState::compactOnWorker()
{
    std::vector<std::shared_ptr<Frame>> frames;
    std::uint64_t deletedBefore = 0;
    std::uint64_t stillInFlight = 0;
    {
        std::lock_guard lock(mutex_);
        if (keystore_.deletedEntries() == 0 || !backend_ || backend_->compacting)
            return;
        backend_->compacting = true;
        deletedBefore = keystore_.deletedEntries();
        for (const auto &[key, frame] : keystore_.entries())
            if (frame->offset >= 0)
                frames.push_back(frame);
        // Keys that writes still in flight have replaced or deleted keep their frame from the
        // file, so that a failure of such a write loses nothing.
        std::set<Key> seen;
        for (const auto &transaction : keystore_.pendingTransactions()) {
            for (const auto &[key, displaced] : transaction.displaced) {
                if (!seen.insert(key).second)
                    continue;
                const Frame *current = keystore_.frame(key);
                if (displaced->offset >= 0 && (!current || current->offset < 0)) {
                    frames.push_back(displaced);
                    ++stillInFlight;
                }
            }
            for (const auto &key : transaction.added)
                seen.insert(key);
        }
    }
    std::sort(frames.begin(), frames.end(),
              [](const auto &a, const auto &b) { return a->offset < b->offset; });
    std::vector<StorageBackendVm::FrameLocation> locations;
    locations.reserve(frames.size());
    for (const auto &frame : frames)
        locations.push_back({static_cast<std::uint64_t>(frame->offset), *frame->length});

    backend_->compact(locations); // on failure the compacting flag stays set

    {
        std::lock_guard lock(mutex_);
        std::int64_t offset = 0;
        for (const auto &frame : frames) {
            frame->offset = offset;
            offset += *frame->length;
        }
        const std::uint64_t deletedSince = keystore_.deletedEntries() - deletedBefore;
        keystore_.setDeletedEntries(stillInFlight + deletedSince);
    }
    backend_->compacting = false;
}

Completion<> BoxState::compact()
{
    Promise<> promise(engineSnapshot().executor);
    {
        std::lock_guard lock(mutex_);
        if (!open_) {
            promise.reject(std::make_exception_ptr(closedBoxError()));
            return promise.completion();
        }
        if (keystore_.deletedEntries() == 0) {
            promise.resolve();
            return promise.completion();
        }
    }
    sync_.syncReadWrite([self = shared_from_this(), promise]() mutable {
        try {
            self->compactOnWorker();
            promise.resolve();
        } catch (...) {
            promise.reject(std::current_exception());
        }
    });
    return promise.completion();
}

void BoxState::forgetInEngine()
{
    auto engine = engine_.lock();
    if (!engine)
        return;
    BoxPtr keep; // released after the engine's lock
    std::lock_guard lock(engine->mutex);
    auto found = engine->boxes.find(name);
    if (found != engine->boxes.end() && found->second->state_.get() == this) {
        keep = std::move(found->second);
        engine->boxes.erase(found);
    }
}

Completion<> BoxState::close()
{
    const auto keepAlive = shared_from_this(); // the engine may hold the last handle
    Promise<> promise(engineSnapshot().executor);
    {
        std::lock_guard lock(mutex_);
        if (!open_) {
            promise.resolve();
            return promise.completion();
        }
        open_ = false;
    }
    sync_.syncReadWrite([self = shared_from_this(), promise]() mutable {
        if (self->backend_)
            self->backend_->close(true);
        {
            std::lock_guard lock(self->mutex_);
            self->keystore_.clear();
        }
        promise.resolve();
    });
    forgetInEngine();
    return promise.completion();
}

Completion<> BoxState::flush()
{
    Promise<> promise(engineSnapshot().executor);
    sync_.syncReadWrite([promise]() mutable { promise.resolve(); });
    return promise.completion();
}

void BoxState::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    Promise<> done;
    sync_.syncReadWrite([self = shared_from_this(), done]() mutable {
        if (self->backend_)
            self->backend_->close(false);
        done.resolve();
    });
    if (!sync_.isWorkerThread())
        done.completion().wait();
}

} // namespace vessa
