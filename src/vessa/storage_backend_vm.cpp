/*
 * Manages one box's files on disk. acquireLock takes the lock file exclusively, openBoxFile
 * finishes or discards an interrupted compaction and opens separate read and write handles, and
 * initialize scans every frame into the keystore. After that, writeFrames appends at m_writeOffset
 * and compact copies the live frames into a new file that replaces the box file. Failed writes and
 * a damaged tail are cut back to the write offset, so the next frame always follows the last
 * complete one. FileWindow serves both the scan and the compaction copy with large sequential
 * reads, so small frames do not cost one system call each.
 */
#include "storage_backend_vm.h"

#include "lock_props.h"
#include "vessa/frame_codec.h"
#include "vessa/keystore.h"
#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace vessa {

namespace {

// Reports a std::filesystem error_code, using the message text of its error category.
[[noreturn]] void ioFailure(const std::string &what, const std::filesystem::path &path,
                            const std::error_code &error)
{
    throw VessaError(VessaError::Kind::Io,
                     what + " \"" + pathText(path) + "\": " + error.message());
}

// Sequential reads of a file through a buffer that holds at least the bytes asked for.
class FileWindow
{
public:
    FileWindow(const platform::FileHandle &file, std::uint64_t fileSize, std::size_t chunk)
        : m_file(file)
        , m_fileSize(fileSize)
        , m_chunk(chunk)
    { }

    // The bytes [offset, offset + count), or an empty span when the file ends before.
    std::span<const std::uint8_t> bytes(std::uint64_t offset, std::size_t count)
    {
        // Fast path: the whole range is already buffered, so nothing is read.
        if (offset >= m_start && offset + count <= m_start + m_size)
            return {m_buffer.data() + (offset - m_start), count};
        // Limits come from the fileSize given at construction; bytes added to the file later are
        // not seen.
        if (offset + count > m_fileSize)
            return {};
        // At least count bytes are read, and otherwise a whole chunk, capped at the end of the
        // file. With a 256 KiB chunk, fileSize 1000, offset 900 and count 4, want is max(4, 100) =
        // 100.
        const std::size_t want
            = std::max<std::size_t>(count, std::min<std::uint64_t>(m_chunk, m_fileSize - offset));
        if (m_buffer.size() < want)
            m_buffer.resize(want);
        // Keep what is already there from `offset` on.
        std::size_t kept = 0;
        // When the new range starts inside the old buffer, the overlap is moved to the front and
        // only the rest is read. For example, with [0, 100) buffered, a request at 90 keeps 10
        // bytes and reads on from 100. A returned span stays valid only until the next call that
        // refills or resizes the buffer.
        if (offset >= m_start && offset < m_start + m_size) {
            kept = static_cast<std::size_t>(m_start + m_size - offset);
            std::memmove(m_buffer.data(), m_buffer.data() + (offset - m_start), kept);
        }
        const std::size_t read = m_file.readAt(offset + kept, m_buffer.data() + kept, want - kept);
        m_start = offset;
        m_size = kept + read;
        // A read that comes up short because the file ended early gives an empty span, the same as
        // a range past the end.
        if (m_size < count)
            return {};
        return {m_buffer.data(), count};
    }

private:
    const platform::FileHandle &m_file;
    std::uint64_t m_fileSize;
    std::size_t m_chunk;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_start = 0;
    std::size_t m_size = 0;
};

// The frame length is stored little-endian in the first four bytes: 10 00 00 00 gives 16.
std::uint32_t lengthAt(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

} // namespace

StorageBackendVm::StorageBackendVm(std::string boxName, std::filesystem::path boxFile,
                                   std::filesystem::path lockFile,
                                   std::filesystem::path compactionFile)
    : m_boxName(std::move(boxName))
    , m_boxFile(std::move(boxFile))
    , m_lockFilePath(std::move(lockFile))
    , m_compactionFile(std::move(compactionFile))
{ }

StorageBackendVm::~StorageBackendVm()
{
    // Destruction keeps the lock file on disk and only releases the handles.
    close(false);
}

void StorageBackendVm::acquireLock()
{
    // Up to eight attempts: open the lock file (creating it if needed), take the lock, and confirm
    // that the locked handle is still the file the path names.
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_lockFile = platform::FileHandle(m_lockFilePath, platform::FileHandle::Mode::ReadWrite);
        std::string reason;
        // Contention is reported at once as Locked; only a replaced file leads to another attempt.
        if (!m_lockFile.tryLockExclusive(reason)) {
            m_lockFile.close();
            throw VessaError(VessaError::Kind::Locked,
                             "Box \"" + m_boxName + "\" is locked by another process (lock file \""
                                 + pathText(m_lockFilePath) + "\": " + reason + ").");
        }
        // The previous owner may have deleted the file between our open and our lock; a lock
        // on a deleted file protects nothing.
        if (m_lockFile.isSameFileAs(m_lockFilePath))
            break;
        m_lockFile.close();
        if (attempt == 7)
            throw VessaError(VessaError::Kind::Io,
                             "Could not lock \"" + pathText(m_lockFilePath)
                                 + "\": the file keeps being replaced.");
    }
    m_lockHeld = true;

    const std::uint64_t size = m_lockFile.size();
    // At most 4096 bytes are read, and the text shrinks to what was actually read. The parsed
    // props are not used further, because the file is then overwritten with the default props.
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(size, 4096)), '\0');
    text.resize(m_lockFile.readAt(0, reinterpret_cast<std::uint8_t *>(text.data()), text.size()));
    [[maybe_unused]] const LockProps previous = LockProps::fromJson(text);

    const std::string json = LockProps {}.toJson();
    // Truncating first removes any old content that runs past the end of the new JSON.
    m_lockFile.truncate(0);
    m_lockFile.writeAt(0, reinterpret_cast<const std::uint8_t *>(json.data()), json.size());
}

void StorageBackendVm::openBoxFile()
{
    std::error_code error;
    // The error_code overload reports failures instead of throwing; a missing file returns false
    // and is not an error.
    const bool boxExists = std::filesystem::exists(m_boxFile, error);
    if (error)
        ioFailure("Could not inspect", m_boxFile, error);
    const bool compactionExists = std::filesystem::exists(m_compactionFile, error);
    if (error)
        ioFailure("Could not inspect", m_compactionFile, error);
    if (boxExists && compactionExists) {
        // A compaction was interrupted before its copy replaced the box file.
        std::filesystem::remove(m_compactionFile, error);
        if (error)
            ioFailure("Could not delete", m_compactionFile, error);
    } else if (!boxExists && compactionExists) {
        // The copy was complete; only the rename was missing.
        std::filesystem::rename(m_compactionFile, m_boxFile, error);
        if (error)
            ioFailure("Could not rename", m_compactionFile, error);
    }
    // A missing box file is created here, because openHandles opens it in ReadWrite mode.
    openHandles();
}

void StorageBackendVm::openHandles()
{
    m_writeFile = platform::FileHandle(m_boxFile, platform::FileHandle::Mode::ReadWrite);
    m_readFile = platform::FileHandle(m_boxFile, platform::FileHandle::Mode::Read);
    // Starts at the end of the file; initialize later moves this back to the end of the last valid
    // frame.
    m_writeOffset = m_writeFile.size();
}

void StorageBackendVm::initialize(const TypeRegistryImpl *registry, Keystore &keystore,
                                  const BinaryReaderImpl::UnknownTypeHandler &unknownTypeHandler)
{
    const std::uint64_t fileSize = m_readFile.size();
    FileWindow window(m_readFile, fileSize, kReadChunkSize);
    std::uint64_t position = 0;
    bool damaged = false;
    // The scan stops and marks the file damaged when the header cannot be read, the length is too
    // small or runs past the end, or checkFrame disagrees with the length. With fileSize 100, two
    // 40-byte frames, and 20 bytes whose length field says 30, the check 20 < 30 stops the scan
    // and the file is cut to 80.
    while (position < fileSize) {
        const auto header = window.bytes(position, 4);
        if (header.empty()) {
            damaged = true;
            break;
        }
        const std::uint32_t length = lengthAt(header.data());
        // Comparing fileSize - position with length, rather than adding, cannot overflow.
        if (length < frame_codec::kMinFrameLength || fileSize - position < length) {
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
        // The keystore receives each frame's offset and length, which later become the
        // FrameLocations given to compact.
        keystore.load(frame.key, std::move(frame.value), frame.deleted,
                      static_cast<std::int64_t>(position), length);
        position += length;
    }
    if (damaged) {
        // Cutting the tail leaves no garbage behind the frames that later writes place at
        // position.
        m_writeFile.truncate(position);
    }
    m_writeOffset = position;
}

std::uint64_t StorageBackendVm::writeFrames(const std::uint8_t *data, std::size_t size)
{
    const std::uint64_t offset = m_writeOffset;
    try {
        // When an injector is set and not empty, it can turn this write into a failure after part
        // of the bytes: with bytesWritten 10 on a 30-byte batch, 10 bytes are written and then
        // VessaError is thrown.
        if (m_faultInjector && *m_faultInjector) {
            if (auto fault = (*m_faultInjector)(m_boxName, offset, size)) {
                m_writeFile.writeAt(offset, data, std::min(fault->bytesWritten, size));
                throw VessaError(VessaError::Kind::Io, fault->message);
            }
        }
        m_writeFile.writeAt(offset, data, size);
    } catch (...) {
        // The next write goes where this one should have; bytes of a failed write must not
        // survive behind it.
        try {
            // A failure to truncate is swallowed so the original error is the one that propagates;
            // m_writeOffset stays at offset either way.
            m_writeFile.truncate(offset);
        } catch (const VessaError &) { }
        throw;
    }
    // The offset advances only after the full write has succeeded.
    m_writeOffset = offset + size;
    return offset;
}

void StorageBackendVm::writeCompactionFile(const std::vector<FrameLocation> &frames)
{
    std::error_code ignored;
    // Any leftover copy is removed first. ReadWrite mode then creates the file, and truncate(0)
    // empties it if the removal failed.
    std::filesystem::remove(m_compactionFile, ignored);
    platform::FileHandle out(m_compactionFile, platform::FileHandle::Mode::ReadWrite);
    out.truncate(0);
    FileWindow window(m_readFile, m_readFile.size(), kCompactionBufferSize);
    std::vector<std::uint8_t> buffer;
    buffer.reserve(kCompactionBufferSize * 2);
    std::uint64_t written = 0;
    for (const auto &frame : frames) {
        const auto bytes = window.bytes(frame.offset, frame.length);
        // A frame that reaches past the end of the box file aborts the compaction.
        if (bytes.size() != frame.length)
            throw VessaError(VessaError::Kind::Compaction,
                             "Could not compact box: Unexpected EOF.");
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        // Frames accumulate until the buffer holds at least kCompactionBufferSize bytes and are
        // then written in one call; with 1000-byte frames, that is every 64 frames.
        if (buffer.size() >= kCompactionBufferSize) {
            out.writeAt(written, buffer.data(), buffer.size());
            written += buffer.size();
            buffer.clear();
        }
    }
    if (!buffer.empty())
        out.writeAt(written, buffer.data(), buffer.size());
    // The copy's handle is closed before compact renames the file.
    out.close();
}

void StorageBackendVm::compact(const std::vector<FrameLocation> &frames)
{
    // If the copy fails, it is removed and the box file and its handles stay as they were.
    try {
        writeCompactionFile(frames);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(m_compactionFile, ignored);
        throw;
    }
    // Both box handles are closed before the rename replaces the file they refer to.
    m_readFile.close();
    m_writeFile.close();
    std::error_code renameError;
    std::filesystem::rename(m_compactionFile, m_boxFile, renameError);
    // Reopen whichever file is the box file now, so that later writes keep working.
    openHandles();
    // The rename error is thrown only after the reopen, which also resets m_writeOffset to the
    // size of whichever file is now the box file.
    if (renameError)
        ioFailure("Could not replace the box file with", m_compactionFile, renameError);
}

void StorageBackendVm::close(bool deleteLockFile) noexcept
{
    m_readFile.close();
    m_writeFile.close();
    // The lock file is removed while it is still locked. A process that opened it earlier and
    // locks it after the close below finds, through isSameFileAs, that the path no longer names
    // its file, and tries again.
    if (m_lockHeld && deleteLockFile) {
        std::error_code ignored;
        std::filesystem::remove(m_lockFilePath, ignored);
    }
    m_lockFile.close();
    m_lockHeld = false;
}

} // namespace vessa
