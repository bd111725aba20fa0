/*
 * Implements the same FileHandle interface on Windows, storing the HANDLE as a void pointer with
 * nullptr meaning closed. Reads and writes pass an OVERLAPPED that carries the offset, so each
 * call names its own position. Transfers are split into chunks of at most 1 GiB because the API
 * counts bytes in a DWORD. Files are opened with read, write and delete sharing, so other handles
 * to the same file can be open at the same time and the file can be renamed or deleted while it is
 * open. System error codes become UTF-8 messages without trailing line breaks or period, and
 * failures throw VessaError of kind Io.
 */
#ifdef _WIN32

#include "file_handle.h"
#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vessa::platform {

namespace {

// The first call, with a null buffer, returns the number of bytes needed and the second fills the
// string. Because the length is explicit, no terminating NUL is produced. A failed size query
// returns 0 and gives an empty string.
std::string utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string errorText(DWORD error)
{
    // The system's text in UTF-8, like every other message of the box store.
    wchar_t *buffer = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text, which is why the address of buffer is
    // cast and LocalFree follows. When no message is found, the text falls back to "error " plus
    // the number, e.g. "error 1234".
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::string text
        = size ? utf8(buffer, static_cast<int>(size)) : "error " + std::to_string(error);
    LocalFree(buffer);
    // System messages end with a period and CRLF; stripping them lets the text sit inside the
    // callers' sentences, e.g. "Access is denied.\r\n" becomes "Access is denied".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path, DWORD error)
{
    throw VessaError(VessaError::Kind::Io,
                     what + " \"" + pathText(path) + "\": " + errorText(error));
}

HANDLE asHandle(void *handle)
{
    return static_cast<HANDLE>(handle);
}

// The 64-bit offset is split into low and high 32-bit halves: offset 0x100000010 gives Offset 0x10
// and OffsetHigh 1.
OVERLAPPED overlappedAt(std::uint64_t offset)
{
    OVERLAPPED overlapped {};
    overlapped.Offset = static_cast<DWORD>(offset);
    overlapped.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return overlapped;
}

} // namespace

std::string FileHandle::lastErrorText()
{
    return errorText(GetLastError());
}

FileHandle::FileHandle(const std::filesystem::path &path, Mode mode)
    : m_path(path)
{
    // Read mode requires the file to exist, while ReadWrite opens it or creates it (OPEN_ALWAYS),
    // just like O_CREAT on POSIX.
    const DWORD access = mode == Mode::Read ? GENERIC_READ : (GENERIC_READ | GENERIC_WRITE);
    const DWORD disposition = mode == Mode::Read ? OPEN_EXISTING : OPEN_ALWAYS;
    HANDLE handle
        = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail("Could not open file", path, GetLastError());
    m_handle = handle;
}

FileHandle::~FileHandle()
{
    close();
}

FileHandle::FileHandle(FileHandle &&other) noexcept
    : m_handle(other.m_handle)
    , m_path(std::move(other.m_path))
{
    other.m_handle = nullptr;
}

FileHandle &FileHandle::operator=(FileHandle &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = other.m_handle;
        m_path = std::move(other.m_path);
        other.m_handle = nullptr;
    }
    return *this;
}

bool FileHandle::isOpen() const noexcept
{
    return m_handle != nullptr;
}

std::uint64_t FileHandle::size() const
{
    LARGE_INTEGER size {};
    if (!GetFileSizeEx(asHandle(m_handle), &size))
        fail("Could not read the size of", m_path, GetLastError());
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t FileHandle::readAt(std::uint64_t offset, std::uint8_t *data, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        // Capping each call at 1u << 30 bytes keeps the request within a DWORD however large count
        // is.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        OVERLAPPED overlapped = overlappedAt(offset + done);
        DWORD read = 0;
        if (!ReadFile(asHandle(m_handle), data + done, chunk, &read, &overlapped)) {
            const DWORD error = GetLastError();
            // A positional read at or past the end of the file can fail with ERROR_HANDLE_EOF
            // instead of returning 0 bytes; both cases end the loop with a short count.
            if (error == ERROR_HANDLE_EOF)
                break;
            fail("Could not read", m_path, error);
        }
        if (read == 0)
            break;
        done += read;
    }
    return done;
}

void FileHandle::writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        OVERLAPPED overlapped = overlappedAt(offset + done);
        DWORD written = 0;
        if (!WriteFile(asHandle(m_handle), data + done, chunk, &written, &overlapped))
            fail("Could not write", m_path, GetLastError());
        done += written;
    }
}

void FileHandle::truncate(std::uint64_t size)
{
    FILE_END_OF_FILE_INFO info {};
    // The end of file is set by handle and size directly, with no file pointer involved, and it
    // can shrink the file as well as extend it.
    info.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFileInformationByHandle(asHandle(m_handle), FileEndOfFileInfo, &info, sizeof info))
        fail("Could not truncate", m_path, GetLastError());
}

void FileHandle::close() noexcept
{
    if (m_handle) {
        CloseHandle(asHandle(m_handle));
        m_handle = nullptr;
    }
}

bool FileHandle::tryLockExclusive(std::string &reason)
{
    OVERLAPPED overlapped {};
    // The whole 64-bit range (MAXDWORD for the low and high halves) is locked exclusively.
    // FAIL_IMMEDIATELY makes contention fail with ERROR_LOCK_VIOLATION instead of waiting, and
    // ERROR_IO_PENDING is also treated as contention.
    if (LockFileEx(asHandle(m_handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                   MAXDWORD, MAXDWORD, &overlapped))
        return true;
    const DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
        fail("Could not lock", m_path, error);
    reason = errorText(error);
    return false;
}

bool FileHandle::isSameFileAs(const std::filesystem::path &path) const
{
    // A file that is open cannot be replaced on Windows without FILE_SHARE_DELETE tricks;
    // compare the file ids to be sure.
    BY_HANDLE_FILE_INFORMATION mine {}, named {};
    if (!GetFileInformationByHandle(asHandle(m_handle), &mine))
        return false;
    // The path is opened a second time, for reading, and its volume serial number and file index
    // are compared with those of this handle. An open failure, such as a deleted path, counts as a
    // different file. The temporary handle closes when other goes out of scope.
    FileHandle other;
    try {
        other = FileHandle(path, Mode::Read);
    } catch (const VessaError &) {
        return false;
    }
    if (!GetFileInformationByHandle(asHandle(other.m_handle), &named))
        return false;
    return mine.dwVolumeSerialNumber == named.dwVolumeSerialNumber
        && mine.nFileIndexHigh == named.nFileIndexHigh && mine.nFileIndexLow == named.nFileIndexLow;
}

} // namespace vessa::platform

#endif
