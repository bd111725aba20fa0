#include "storage_backend_vm.h"

#include "lock_props.h"
#include "vessa/frame_codec.h"
#include "vessa/keystore.h"
#include "vessa/vessa_error.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace vessa {

namespace {

[[noreturn]] void ioFailure(const std::string &what, const std::filesystem::path &path,
                            const std::error_code &error)
{
    throw VessaError(VessaError::Kind::Io, what + " \"" + path.string() + "\": " + error.message());
}

// Sequential reads of a file through a buffer that holds at least the bytes asked for.
class FileWindow
{
public:
    FileWindow(const platform::FileHandle &file, std::uint64_t fileSize, std::size_t chunk)
        : file_(file)
        , fileSize_(fileSize)
        , chunk_(chunk)
    { }

    // The bytes [offset, offset + count), or an empty span when the file ends before.
    std::span<const std::uint8_t> bytes(std::uint64_t offset, std::size_t count)
    {
        if (offset >= start_ && offset + count <= start_ + size_)
            return {buffer_.data() + (offset - start_), count};
        if (offset + count > fileSize_)
            return {};
        const std::size_t want
            = std::max<std::size_t>(count, std::min<std::uint64_t>(chunk_, fileSize_ - offset));
        if (buffer_.size() < want)
            buffer_.resize(want);
        // Keep what is already there from `offset` on.
        std::size_t kept = 0;
        if (offset >= start_ && offset < start_ + size_) {
            kept = static_cast<std::size_t>(start_ + size_ - offset);
            std::memmove(buffer_.data(), buffer_.data() + (offset - start_), kept);
        }
        const std::size_t read = file_.readAt(offset + kept, buffer_.data() + kept, want - kept);
        start_ = offset;
        size_ = kept + read;
        if (size_ < count)
            return {};
        return {buffer_.data(), count};
    }

private:
    const platform::FileHandle &file_;
    std::uint64_t fileSize_;
    std::size_t chunk_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t start_ = 0;
    std::size_t size_ = 0;
};

std::uint32_t lengthAt(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

} // namespace

StorageBackendVm::StorageBackendVm(std::string boxName, std::filesystem::path boxFile,
                                   std::filesystem::path lockFile,
                                   std::filesystem::path compactionFile)
    : boxName_(std::move(boxName))
    , boxFile_(std::move(boxFile))
    , lockFilePath_(std::move(lockFile))
    , compactionFile_(std::move(compactionFile))
{ }

StorageBackendVm::~StorageBackendVm()
{
    close(false);
}

void StorageBackendVm::acquireLock()
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        lockFile_ = platform::FileHandle(lockFilePath_, platform::FileHandle::Mode::ReadWrite);
        std::string reason;
        if (!lockFile_.tryLockExclusive(reason)) {
            lockFile_.close();
            throw VessaError(VessaError::Kind::Locked,
                             "Box \"" + boxName_ + "\" is locked by another process (lock file \""
                                 + lockFilePath_.string() + "\": " + reason + ").");
        }
        // The previous owner may have deleted the file between our open and our lock; a lock
        // on a deleted file protects nothing.
        if (lockFile_.isSameFileAs(lockFilePath_))
            break;
        lockFile_.close();
        if (attempt == 7)
            throw VessaError(VessaError::Kind::Io,
                             "Could not lock \"" + lockFilePath_.string()
                                 + "\": the file keeps being replaced.");
    }
    lockHeld_ = true;

    const std::uint64_t size = lockFile_.size();
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(size, 4096)), '\0');
    text.resize(lockFile_.readAt(0, reinterpret_cast<std::uint8_t *>(text.data()), text.size()));
    [[maybe_unused]] const LockProps previous = LockProps::fromJson(text);

    const std::string json = LockProps {}.toJson();
    lockFile_.truncate(0);
    lockFile_.writeAt(0, reinterpret_cast<const std::uint8_t *>(json.data()), json.size());
}

void StorageBackendVm::openBoxFile()
{
    std::error_code error;
    const bool boxExists = std::filesystem::exists(boxFile_, error);
    if (error)
        ioFailure("Could not inspect", boxFile_, error);
    const bool compactionExists = std::filesystem::exists(compactionFile_, error);
    if (error)
        ioFailure("Could not inspect", compactionFile_, error);
    if (boxExists && compactionExists) {
        // A compaction was interrupted before its copy replaced the box file.
        std::filesystem::remove(compactionFile_, error);
        if (error)
            ioFailure("Could not delete", compactionFile_, error);
    } else if (!boxExists && compactionExists) {
        // The copy was complete; only the rename was missing.
        std::filesystem::rename(compactionFile_, boxFile_, error);
        if (error)
            ioFailure("Could not rename", compactionFile_, error);
    }
    openHandles();
}

void StorageBackendVm::openHandles()
{
    writeFile_ = platform::FileHandle(boxFile_, platform::FileHandle::Mode::ReadWrite);
    readFile_ = platform::FileHandle(boxFile_, platform::FileHandle::Mode::Read);
    writeOffset_ = writeFile_.size();
}

void StorageBackendVm::initialize(const TypeRegistryImpl *registry, Keystore &keystore,
                                  const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    const std::uint64_t fileSize = readFile_.size();
    FileWindow window(readFile_, fileSize, readChunkSize);
    std::uint64_t position = 0;
    bool damaged = false;
    while (position < fileSize) {
        const auto header = window.bytes(position, 4);
        if (header.empty()) {
            damaged = true;
            break;
        }
        const std::uint32_t length = lengthAt(header.data());
        if (length < frame_codec::minFrameLength || fileSize - position < length) {
            damaged = true;
            break;
        }
        const auto bytes = window.bytes(position, length);
        if (bytes.empty() || frame_codec::checkFrame(bytes) != length) {
            damaged = true;
            break;
        }
        frame_codec::FrameView frame
            = frame_codec::decodeFrameView(bytes, registry, unknownTypeHandler);
        keystore.load(frame.key, std::move(frame.value), frame.deleted,
                      static_cast<std::int64_t>(position), length);
        position += length;
    }
    if (damaged) {
        writeFile_.truncate(position);
    }
    writeOffset_ = position;
}

std::uint64_t StorageBackendVm::writeFrames(const std::uint8_t *data, std::size_t size)
{
    const std::uint64_t offset = writeOffset_;
    try {
        if (faultInjector_ && *faultInjector_) {
            if (auto fault = (*faultInjector_)(boxName_, offset, size)) {
                writeFile_.writeAt(offset, data, std::min(fault->bytesWritten, size));
                throw VessaError(VessaError::Kind::Io, fault->message);
            }
        }
        writeFile_.writeAt(offset, data, size);
    } catch (...) {
        // The next write goes where this one should have; bytes of a failed write must not
        // survive behind it.
        try {
            writeFile_.truncate(offset);
        } catch (const VessaError &) { }
        throw;
    }
    writeOffset_ = offset + size;
    return offset;
}

void StorageBackendVm::writeCompactionFile(const std::vector<FrameLocation> &frames)
{
    std::error_code ignored;
    std::filesystem::remove(compactionFile_, ignored);
    platform::FileHandle out(compactionFile_, platform::FileHandle::Mode::ReadWrite);
    out.truncate(0);
    FileWindow window(readFile_, readFile_.size(), compactionBufferSize);
    std::vector<std::uint8_t> buffer;
    buffer.reserve(compactionBufferSize * 2);
    std::uint64_t written = 0;
    for (const auto &frame : frames) {
        const auto bytes = window.bytes(frame.offset, frame.length);
        if (bytes.size() != frame.length)
            throw VessaError(VessaError::Kind::Compaction,
                             "Could not compact box: Unexpected EOF.");
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        if (buffer.size() >= compactionBufferSize) {
            out.writeAt(written, buffer.data(), buffer.size());
            written += buffer.size();
            buffer.clear();
        }
    }
    if (!buffer.empty())
        out.writeAt(written, buffer.data(), buffer.size());
    out.close();
}

void StorageBackendVm::compact(const std::vector<FrameLocation> &frames)
{
    try {
        writeCompactionFile(frames);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(compactionFile_, ignored);
        throw;
    }
    readFile_.close();
    writeFile_.close();
    std::error_code renameError;
    std::filesystem::rename(compactionFile_, boxFile_, renameError);
    // Reopen whichever file is the box file now, so that later writes keep working.
    openHandles();
    if (renameError)
        ioFailure("Could not replace the box file with", compactionFile_, renameError);
}

void StorageBackendVm::close(bool deleteLockFile) noexcept
{
    readFile_.close();
    writeFile_.close();
    if (lockHeld_ && deleteLockFile) {
        std::error_code ignored;
        std::filesystem::remove(lockFilePath_, ignored);
    }
    lockFile_.close();
    lockHeld_ = false;
}

} // namespace vessa
