/*
 * Holds a box's in-memory keystore and serializes all file work on the box's worker. write encodes
 * a batch under the mutex, opens a keystore transaction and queues the bytes. The worker's
 * writeGroup appends a whole group of queued batches in one file write, commits or cancels each
 * transaction, and may then compact the file. Compaction copies the live frames forward and
 * renumbers their offsets. Closing marks the box closed at once, while the backend is released on
 * the worker after the work queued before it.
 */
#include "box_state.h"

#include "backend_manager.h"
#include "vessa/frame_codec.h"
#include "vessa/vessa_error.h"

#include <algorithm>
#include <set>

namespace vessa {

namespace {

// Compaction needs more than this many deleted entries and a deleted-to-live ratio above the next
// constant: 61 deleted among 400 live (0.1525) qualifies, but 61 among 500 (0.122) does not.
constexpr std::uint64_t kCompactionMinDeletedEntries = 60;
constexpr double kCompactionMinDeletedRatio = 0.15;
// If more than this many requests wait behind a group, a compaction that is due is postponed, but
// no more than kMaxDeferredCompactions times in a row.
constexpr std::size_t kMaxBacklogBeforeCompaction = 64;
constexpr int kMaxDeferredCompactions = 32;

} // namespace

VessaError closedBoxError()
{
    return VessaError(VessaError::Kind::BoxClosed, "Box has already been closed.");
}

// The sync object calls writeGroup on its worker for each group of queued write requests, and it
// captures this.
BoxState::BoxState(std::string boxName, std::filesystem::path homePath,
                   std::weak_ptr<VessaImpl::Shared> engine)
    : name(std::move(boxName))
    , home(std::move(homePath))
    , boxFile(BackendManager::filePath(home, name, ".vessa"))
    , m_engine(std::move(engine))
    , m_sync([this](std::vector<WriteRequest> &group) { writeGroup(group); })
{ }

BoxState::~BoxState()
{
    m_sync.stop();
}

// Once the engine is gone, every pointer in the snapshot is null, including the executor that
// promises are given.
EngineSnapshot BoxState::engineSnapshot() const
{
    if (auto engine = m_engine.lock())
        return engine->snapshot();
    return {};
}

void BoxState::requireOpen() const
{
    if (!m_open)
        throw closedBoxError();
}

// Loads the file into the keystore under the lock. On failure, the backend is closed and dropped,
// the box is marked closed and the keystore is emptied before the exception is rethrown, so a
// failed open leaves no half-loaded state.
void BoxState::openOnWorker(const TypeRegistryImpl *registry,
                            const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    m_backend = BackendManager::open(name, home);
    try {
        std::lock_guard lock(m_mutex);
        m_backend->initialize(registry, m_keystore, unknownTypeHandler);
    } catch (...) {
        m_backend->close(true);
        m_backend.reset();
        std::lock_guard lock(m_mutex);
        m_open = false;
        m_keystore.clear();
        throw;
    }
}

bool BoxState::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

// The value is returned by copy while the lock is held, so later writes that replace the frame do
// not affect the caller.
Value BoxState::get(const Key &key, const Value &defaultValue) const
{
    std::lock_guard lock(m_mutex);
    requireOpen();
    if (const Frame *frame = m_keystore.frame(key))
        return frame->value;
    return defaultValue;
}

bool BoxState::containsKey(const Key &key) const
{
    std::lock_guard lock(m_mutex);
    requireOpen();
    return m_keystore.containsKey(key);
}

std::vector<Key> BoxState::keys() const
{
    std::lock_guard lock(m_mutex);
    requireOpen();
    std::vector<Key> out;
    out.reserve(m_keystore.length());
    for (const auto &entry : m_keystore.index())
        out.push_back(entry.first);
    return out;
}

std::size_t BoxState::length() const
{
    std::lock_guard lock(m_mutex);
    requireOpen();
    return m_keystore.length();
}

std::vector<Frame> BoxState::frames() const
{
    std::lock_guard lock(m_mutex);
    requireOpen();
    std::vector<Frame> out;
    out.reserve(m_keystore.length());
    for (const auto &entry : m_keystore.index())
        out.push_back(*entry.second);
    return out;
}

// There is no requireOpen check here, so this reader does not throw on a closed box.
std::uint64_t BoxState::deletedEntries() const
{
    std::lock_guard lock(m_mutex);
    return m_keystore.deletedEntries();
}

Completion<> BoxState::write(std::vector<Frame> frames)
{
    return write(frames.data(), frames.size());
}

// The frame is taken by value so that the pointer overload can move it into shared storage.
Completion<> BoxState::write(Frame frame)
{
    return write(&frame, 1);
}

Completion<> BoxState::write(Frame *frames, std::size_t count)
{
    // The snapshot is taken before the box mutex, so the engine's mutex is not held inside it. The
    // promise settles on the engine's executor.
    EngineSnapshot engine = engineSnapshot();
    Promise<> promise(engine.executor);
    try {
        std::lock_guard lock(m_mutex);
        requireOpen();
        // The writer is rebuilt only when the engine's registry object has changed since the last
        // write.
        if (m_writerRegistry != engine.registry) {
            m_writerRegistry = engine.registry;
            m_writer = BinaryWriterImpl(m_writerRegistry.get());
        }
        // The writer's buffer then holds only this batch, and those bytes become the request's
        // bytes.
        m_writer.clear();
        std::shared_ptr<Frame> single;
        std::vector<std::shared_ptr<Frame>> many;
        many.reserve(count > 1 ? count : 0);
        for (std::size_t i = 0; i < count; ++i) {
            Frame &frame = frames[i];
            // An offset of -1 marks a frame that is not yet in the file. finishTransaction sets
            // its real offset, and compaction leaves it out.
            frame.offset = -1;
            frame.length = frame_codec::encodeFrame(m_writer, frame);
            auto stored = std::make_shared<Frame>(std::move(frame));
            // A single frame is kept without allocating a vector, and the span below covers
            // whichever of the two was used.
            if (count == 1)
                single = std::move(stored);
            else
                many.push_back(std::move(stored));
        }
        const std::span<const std::shared_ptr<Frame>> batch = single
            ? std::span<const std::shared_ptr<Frame>>(&single, 1)
            : std::span<const std::shared_ptr<Frame>>(many);
        // If the keystore declines to begin a transaction, nothing is queued and the write
        // resolves successfully at once.
        if (!m_keystore.beginTransaction(batch)) {
            promise.resolve();
            return promise.completion();
        }
        // Queued while the keystore is locked, so that transactions and writes keep one order.
        m_sync.syncWrite(WriteRequest {FrameBytes(m_writer.bytes()), std::move(single),
                                       std::move(many), promise});
    } catch (...) {
        // A closed box, an encoding error or a queueing failure reaches the caller only as a
        // rejected completion.
        promise.reject(std::current_exception());
    }
    return promise.completion();
}

// Runs on the worker only. The current fault injector is reinstalled before each append, so a
// change on the engine applies to the next write.
std::exception_ptr BoxState::writeToFile(const std::uint8_t *data, std::size_t size,
                                         std::uint64_t &offset)
{
    try {
        if (!m_backend)
            throw closedBoxError();
        m_backend->setWriteFaultInjector(engineSnapshot().faultInjector);
        offset = m_backend->writeFrames(data, size);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void BoxState::finishTransaction(const WriteRequest &request, std::uint64_t offset,
                                 const std::exception_ptr &error)
{
    if (error) {
        m_keystore.cancelTransaction();
        return;
    }
    // The frames of a batch lie back to back: at offset 100 with lengths 20 and 30, they get
    // offsets 100 and 120.
    for (const auto &frame : request.batch()) {
        frame->offset = static_cast<std::int64_t>(offset);
        offset += *frame->length;
    }
    m_keystore.commitTransaction();
}

void BoxState::writeGroup(std::vector<WriteRequest> &group)
{
    // A group of one request writes its own bytes directly. Several requests are concatenated into
    // m_groupBuffer so the group costs one append.
    const std::uint8_t *data = group.front().bytes.data();
    std::size_t size = group.front().bytes.size();
    if (group.size() > 1) {
        m_groupBuffer.clear();
        for (const auto &request : group)
            m_groupBuffer.insert(m_groupBuffer.end(), request.bytes.data(),
                                 request.bytes.data() + request.bytes.size());
        data = m_groupBuffer.data();
        size = m_groupBuffer.size();
    }

    std::uint64_t offset = 0;
    const std::exception_ptr groupError = writeToFile(data, size, offset);
    // Each batch's own outcome: the group's, or, when a group of several could not be written,
    // that of the batch written on its own, so that one bad batch costs no other its write.
    std::vector<std::exception_ptr> errors(group.size(), groupError);
    bool anyWritten = !groupError;
    // In the fallback, each request is retried alone in queue order. The lock is held only around
    // finishTransaction, never around the file write, so readers are not blocked during I/O.
    if (groupError && group.size() > 1) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            std::uint64_t own = 0;
            errors[i] = writeToFile(group[i].bytes.data(), group[i].bytes.size(), own);
            anyWritten = anyWritten || !errors[i];
            std::lock_guard lock(m_mutex);
            finishTransaction(group[i], own, errors[i]);
        }
    } else {
        // When the group write succeeds, each request starts where the previous one's bytes ended:
        // requests of 40 and 25 bytes at offset 1000 get 1000 and 1040. When it fails, every
        // transaction is cancelled.
        std::lock_guard lock(m_mutex);
        for (auto &request : group) {
            finishTransaction(request, offset, groupError);
            if (!groupError)
                offset += request.bytes.size();
        }
    }

    bool compactNow = false;
    // Compaction is considered only when at least one batch reached the file.
    if (anyWritten) {
        std::lock_guard lock(m_mutex);
        compactNow = compactionNeeded();
    }
    // While a backlog of writes waits, compaction waits for it (a bounded number of times), as
    // a compaction queued behind those writes would: the backlog then costs one compaction
    // instead of one per group.
    if (compactNow && m_sync.queued() > kMaxBacklogBeforeCompaction
        && m_deferredCompactions < kMaxDeferredCompactions) {
        ++m_deferredCompactions;
        compactNow = false;
    }
    // An actual compaction resets the postponement count.
    if (compactNow)
        m_deferredCompactions = 0;

    // A failed compaction is reported to the last write that triggered it; the writes stay.
    std::exception_ptr compactionError;
    if (compactNow) {
        try {
            compactOnWorker();
        } catch (...) {
            compactionError = std::current_exception();
        }
    }
    // This is the index of the last request that succeeded, and group.size() when none did. Only
    // that request carries a compaction error.
    std::size_t lastWritten = group.size();
    for (std::size_t i = 0; i < group.size(); ++i)
        if (!errors[i])
            lastWritten = i;
    // Promises settle only after the optional compaction, so a caller waiting on a write also
    // waits for any compaction that write triggered.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (errors[i])
            group[i].promise.reject(errors[i]);
        else if (compactionError && i == lastWritten)
            group[i].promise.reject(compactionError);
        else
            group[i].promise.resolve();
    }
}

// With no live keys, the double division gives infinity, so more than 60 deleted entries alone
// trigger compaction.
bool BoxState::compactionNeeded() const
{
    const std::uint64_t deleted = m_keystore.deletedEntries();
    return deleted > kCompactionMinDeletedEntries
        && static_cast<double>(deleted) / static_cast<double>(m_keystore.length())
        > kCompactionMinDeletedRatio;
}

void BoxState::compactOnWorker()
{
    std::vector<std::shared_ptr<Frame>> frames;
    std::uint64_t deletedBefore = 0;
    std::uint64_t stillInFlight = 0;
    {
        std::lock_guard lock(m_mutex);
        // Returns with nothing to do when no deletions are counted, the backend is gone or a
        // compaction is already marked as running.
        if (m_keystore.deletedEntries() == 0 || !m_backend || m_backend->compacting)
            return;
        m_backend->compacting = true;
        deletedBefore = m_keystore.deletedEntries();
        // Only frames already in the file are kept. Frames still waiting for their write get their
        // offset from that write.
        for (const auto &[key, frame] : m_keystore.entries())
            if (frame->offset >= 0)
                frames.push_back(frame);
        // Keys that writes still in flight have replaced or deleted keep their frame from the
        // file, so that a failure of such a write loses nothing.
        std::set<Key> seen;
        for (const auto &transaction : m_keystore.pendingTransactions()) {
            for (const auto &[key, displaced] : transaction.displaced) {
                // Only the earliest pending transaction that touches a key decides for it. A key
                // added by an earlier pending transaction is marked as seen, so a later
                // transaction's displaced frame for that key is not kept.
                if (!seen.insert(key).second)
                    continue;
                const Frame *current = m_keystore.frame(key);
                // The displaced frame is kept when it is in the file and the key's current frame
                // is either absent or not yet written. stillInFlight counts these kept frames.
                if (displaced->offset >= 0 && (!current || current->offset < 0)) {
                    frames.push_back(displaced);
                    ++stillInFlight;
                }
            }
            for (const auto &key : transaction.added)
                seen.insert(key);
        }
    }
    // Frames are sorted by file offset so the backend receives them in file order and the new
    // offsets can be a running sum.
    std::sort(frames.begin(), frames.end(),
              [](const auto &a, const auto &b) { return a->offset < b->offset; });
    std::vector<StorageBackendVm::FrameLocation> locations;
    locations.reserve(frames.size());
    for (const auto &frame : frames)
        locations.push_back({static_cast<std::uint64_t>(frame->offset), *frame->length});

    m_backend->compact(locations); // on failure the compacting flag stays set

    {
        std::lock_guard lock(m_mutex);
        // Frames are packed from zero in the same order: lengths 10, 20 and 15 get offsets 0, 10
        // and 30.
        std::int64_t offset = 0;
        for (const auto &frame : frames) {
            frame->offset = offset;
            offset += *frame->length;
        }
        // Deletions counted while the file was being compacted without the lock are kept, plus the
        // displaced frames retained for pending writes. For example, 80 before, 83 now and 2 kept
        // gives 5.
        const std::uint64_t deletedSince = m_keystore.deletedEntries() - deletedBefore;
        m_keystore.setDeletedEntries(stillInFlight + deletedSince);
    }
    m_backend->compacting = false;
}

// Both checks run under the lock before anything is queued, so a closed box rejects and a box with
// no deletions resolves without waiting for the worker.
Completion<> BoxState::compact()
{
    Promise<> promise(engineSnapshot().executor);
    {
        std::lock_guard lock(m_mutex);
        if (!m_open) {
            promise.reject(std::make_exception_ptr(closedBoxError()));
            return promise.completion();
        }
        if (m_keystore.deletedEntries() == 0) {
            promise.resolve();
            return promise.completion();
        }
    }
    m_sync.syncReadWrite([self = shared_from_this(), promise]() mutable {
        try {
            self->compactOnWorker();
            promise.resolve();
        } catch (...) {
            promise.reject(std::current_exception());
        }
    });
    return promise.completion();
}

// The engine's map entry is removed only if it still points at this state, so a box reopened under
// the same name is left alone.
void BoxState::forgetInEngine()
{
    auto engine = m_engine.lock();
    if (!engine)
        return;
    BoxPtr keep; // released after the engine's lock
    std::lock_guard lock(engine->mutex);
    auto found = engine->boxes.find(name);
    if (found != engine->boxes.end() && found->second->m_state.get() == this) {
        keep = std::move(found->second);
        engine->boxes.erase(found);
    }
}

// Marks the box closed first, so new operations fail immediately. Closing the backend and clearing
// the keystore run on the worker after every task queued before them. A second close resolves
// immediately.
Completion<> BoxState::close()
{
    const auto keepAlive = shared_from_this(); // the engine may hold the last handle
    Promise<> promise(engineSnapshot().executor);
    {
        std::lock_guard lock(m_mutex);
        if (!m_open) {
            promise.resolve();
            return promise.completion();
        }
        m_open = false;
    }
    m_sync.syncReadWrite([self = shared_from_this(), promise]() mutable {
        if (self->m_backend)
            self->m_backend->close(true);
        {
            std::lock_guard lock(self->m_mutex);
            self->m_keystore.clear();
        }
        promise.resolve();
    });
    // This runs after the close task is queued, and it may drop the engine's handle to this box.
    forgetInEngine();
    return promise.completion();
}

// An exclusive empty task, so the promise resolves once every task queued before it has run,
// including pending writes.
Completion<> BoxState::flush()
{
    Promise<> promise(engineSnapshot().executor);
    m_sync.syncReadWrite([promise]() mutable { promise.resolve(); });
    return promise.completion();
}

// Unlike close, this passes false to the backend, keeps the keystore and leaves the engine's map
// untouched.
void BoxState::shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    Promise<> done;
    m_sync.syncReadWrite([self = shared_from_this(), done]() mutable {
        if (self->m_backend)
            self->m_backend->close(false);
        done.resolve();
    });
    // On the worker itself, waiting would block the very task being waited for, so the wait is
    // skipped there.
    if (!m_sync.isWorkerThread())
        done.completion().wait();
}

} // namespace vessa
