#pragma once

#include "file_handle.h"
#include "vessa/vessa.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vessa {

class Keystore;
class TypeRegistryImpl;

// The files of one box: the box file (frames back to back), its lock file and, during
// compaction, the compaction file. Used only on the box's worker thread.
class StorageBackendVm
{
public:
    static constexpr std::size_t kCompactionBufferSize = 64000;
    static constexpr std::size_t kReadChunkSize = 256 * 1024;

    struct FrameLocation
    {
        std::uint64_t offset;
        std::uint32_t length;
    };

    StorageBackendVm(std::string boxName, std::filesystem::path boxFile,
                     std::filesystem::path lockFile, std::filesystem::path compactionFile);
    ~StorageBackendVm();

    const std::filesystem::path &boxFile() const noexcept { return m_boxFile; }
    const std::filesystem::path &lockFile() const noexcept { return m_lockFilePath; }

    // Reads the lock file's LockProps, takes the exclusive lock without waiting and writes
    // {"isolated":false}. VessaError (Locked) when another process holds the lock.
    void acquireLock();
    // Completes or discards an interrupted compaction and opens the read and write handles;
    // an empty box file is created when there is none.
    void openBoxFile();
    // Reads the whole box file into the keystore and cuts off a damaged tail.
    void initialize(const TypeRegistryImpl *registry, Keystore &keystore,
                    const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler = {});

    // Writes the bytes at the write offset in one call and returns that offset. On failure the
    // partly written bytes are cut off again and the error is thrown.
    std::uint64_t writeFrames(const std::uint8_t *data, std::size_t size);
    std::uint64_t writeOffset() const noexcept { return m_writeOffset; }

    // Copies the frames (ascending offsets) byte for byte into the compaction file and replaces
    // the box file with it. The frames' new offsets are the running sums of their lengths.
    void compact(const std::vector<FrameLocation> &frames);

    // Closes the handles; the lock file is deleted only when asked and this backend holds it.
    void close(bool deleteLockFile) noexcept;

    bool compacting = false;
    static constexpr bool kSupportsCompaction = true;

    void setWriteFaultInjector(std::shared_ptr<const WriteFaultInjector> injector)
    {
        m_faultInjector = std::move(injector);
    }

private:
    void openHandles();
    void writeCompactionFile(const std::vector<FrameLocation> &frames);

    std::string m_boxName;
    std::filesystem::path m_boxFile;
    std::filesystem::path m_lockFilePath;
    std::filesystem::path m_compactionFile;
    platform::FileHandle m_readFile;
    platform::FileHandle m_writeFile;
    platform::FileHandle m_lockFile;
    bool m_lockHeld = false;
    std::uint64_t m_writeOffset = 0;
    std::shared_ptr<const WriteFaultInjector> m_faultInjector;
};

} // namespace vessa
