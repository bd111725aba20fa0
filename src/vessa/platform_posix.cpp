/*
 * Implements FileHandle on POSIX as a move-only owner of a file descriptor, offering positional
 * reads and writes, size, truncation, a non-blocking exclusive flock and a check of file identity
 * by device and inode. Every system call is retried when interrupted by a signal (EINTR), and
 * failures other than expected lock contention throw VessaError of kind Io carrying the path and
 * the strerror text. Closed and moved-from handles hold -1, which close() skips, so destroying a
 * handle after a move or an explicit close does nothing more.
 */
#ifndef _WIN32

#include "file_handle.h"
#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessa::platform {

namespace {

[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path, int error)
{
    throw VessaError(VessaError::Kind::Io,
                     what + " \"" + pathText(path) + "\": " + std::strerror(error));
}

} // namespace

std::string FileHandle::lastErrorText()
{
    return std::strerror(errno);
}

FileHandle::FileHandle(const std::filesystem::path &path, Mode mode)
    : m_path(path)
{
    // Read mode opens an existing file only; ReadWrite mode also creates it with mode 0644 before
    // the umask. O_CLOEXEC keeps the descriptor from being inherited by programs started with
    // exec.
    const int flags = mode == Mode::Read ? O_RDONLY : (O_RDWR | O_CREAT);
    do {
        m_fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        fail("Could not open file", path, errno);
}

FileHandle::~FileHandle()
{
    close();
}

FileHandle::FileHandle(FileHandle &&other) noexcept
    : m_fd(other.m_fd)
    , m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

FileHandle &FileHandle::operator=(FileHandle &&other) noexcept
{
    if (this != &other) {
        // The current descriptor is closed first so it is not leaked when another handle's
        // descriptor replaces it.
        close();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

bool FileHandle::isOpen() const noexcept
{
    return m_fd >= 0;
}

std::uint64_t FileHandle::size() const
{
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0)
        fail("Could not read the size of", m_path, errno);
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t FileHandle::readAt(std::uint64_t offset, std::uint8_t *data, std::size_t count) const
{
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop continues from where it stopped; a
    // count below the request is returned only at end of file, e.g. reading 10 bytes at offset 95
    // of a 100-byte file returns 5.
    while (done < count) {
        const ssize_t n
            = ::pread(m_fd, data + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("Could not read", m_path, errno);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void FileHandle::writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t count)
{
    std::size_t done = 0;
    // Short writes are continued from the next unwritten byte, so on return either all count bytes
    // are in the file or an exception was thrown.
    while (done < count) {
        const ssize_t n
            = ::pwrite(m_fd, data + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("Could not write", m_path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void FileHandle::truncate(std::uint64_t size)
{
    int result;
    do {
        result = ::ftruncate(m_fd, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        fail("Could not truncate", m_path, errno);
}

void FileHandle::close() noexcept
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool FileHandle::tryLockExclusive(std::string &reason)
{
    int result;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    const int error = errno;
    // Contention shows up as EWOULDBLOCK or EAGAIN, or EACCES on some systems; these return false
    // with the message in reason, and any other error throws.
    if (error != EWOULDBLOCK && error != EAGAIN && error != EACCES)
        fail("Could not lock", m_path, error);
    reason = std::strerror(error);
    return false;
}

bool FileHandle::isSameFileAs(const std::filesystem::path &path) const
{
    struct stat mine
    {
    }, named {};
    // If either stat fails, for example because the path has been deleted, the files count as
    // different.
    if (::fstat(m_fd, &mine) != 0 || ::stat(path.c_str(), &named) != 0)
        return false;
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

} // namespace vessa::platform

#endif
