#pragma once

#include "read_write_sync.h"
#include "storage_backend_vm.h"
#include "vessa/binary_writer.h"
#include "vessa/keystore.h"
#include "vessa/vessa.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace vessa {

// What a box needs from its engine at the moment of an operation.
struct EngineSnapshot
{
    std::shared_ptr<const TypeRegistryImpl> registry;
    std::shared_ptr<const CallbackExecutor> executor;
    std::shared_ptr<const WriteFaultInjector> faultInjector;
};

// The engine's shared state: maps of open and opening boxes, the registry and the hooks.
struct VessaImpl::Shared
{
    std::mutex mutex;
    std::optional<std::filesystem::path> homePath;
    std::map<std::string, BoxPtr> boxes;
    std::map<std::string, Completion<BoxPtr>> opening;
    std::shared_ptr<const TypeRegistryImpl> registry;
    std::shared_ptr<const CallbackExecutor> executor;
    std::shared_ptr<const WriteFaultInjector> faultInjector;
    BinaryReaderImpl::UnknownTypeHandler unknownTypeHandler;

    EngineSnapshot snapshot()
    {
        std::lock_guard lock(mutex);
        return {registry, executor, faultInjector};
    }
};

// The state of one box behind its BoxImpl handle. The keystore and the open flag are guarded
// by `mutex`; the backend is used only on the worker; everything queued on `sync` keeps the
// state alive until it has run.
class BoxState : public std::enable_shared_from_this<BoxState>
{
public:
    BoxState(std::string name, std::filesystem::path home, std::weak_ptr<VessaImpl::Shared> engine);
    ~BoxState();

    // Worker: backend, lock, file into the keystore.
    void openOnWorker(const TypeRegistryImpl *registry,
                      const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler);
    // Queues an exclusive task on the box's worker.
    void runOnWorker(std::function<void()> task) { m_sync.syncReadWrite(std::move(task)); }

    Value get(const Key &key, const Value &defaultValue) const;
    bool containsKey(const Key &key) const;
    std::vector<Key> keys() const;
    std::size_t length() const;
    std::vector<Frame> frames() const;
    std::uint64_t deletedEntries() const;
    bool isOpen() const;

    Completion<> write(std::vector<Frame> frames);
    Completion<> write(Frame frame);
    Completion<> compact();
    Completion<> close();
    Completion<> flush();
    // Engine teardown: runs the queued work, then closes the files (the lock file stays).
    void shutdown();

    const std::string name;
    const std::filesystem::path home;
    std::filesystem::path boxFile;

private:
    EngineSnapshot engineSnapshot() const;
    void requireOpen() const; // with `mutex` held
    Completion<> write(Frame *frames, std::size_t count);
    void writeGroup(std::vector<WriteRequest> &group);
    // Worker: appends bytes to the box file; the error, or nothing and `offset` set.
    std::exception_ptr writeToFile(const std::uint8_t *data, std::size_t size,
                                   std::uint64_t &offset);
    // Commits the batch's transaction at `offset`, or cancels it on `error` (`mutex` held).
    void finishTransaction(const WriteRequest &request, std::uint64_t offset,
                           const std::exception_ptr &error);
    bool compactionNeeded() const; // with `mutex` held
    void compactOnWorker();
    void forgetInEngine();

    std::weak_ptr<VessaImpl::Shared> m_engine;
    mutable std::mutex m_mutex;
    Keystore m_keystore;
    bool m_open = true;
    std::shared_ptr<const TypeRegistryImpl> m_writerRegistry;
    BinaryWriterImpl m_writer;
    std::unique_ptr<StorageBackendVm> m_backend;
    std::vector<std::uint8_t> m_groupBuffer;
    int m_deferredCompactions = 0; // worker only
    ReadWriteSync m_sync; // last: stops (and finishes its work) before the rest goes
};

VessaError closedBoxError();

} // namespace vessa
