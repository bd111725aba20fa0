#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vessa::platform {

// A file opened for positioned reads and writes. Failures throw VessaError (Io) naming the
// file and the platform's reason. Implemented per platform (platform_posix.cpp,
// platform_win.cpp).
class FileHandle
{
public:
    enum class Mode {
        Read, // existing file, read only
        ReadWrite, // created when missing, not truncated
    };

    FileHandle() = default;
    FileHandle(const std::filesystem::path &path, Mode mode);
    ~FileHandle();
    FileHandle(FileHandle &&other) noexcept;
    FileHandle &operator=(FileHandle &&other) noexcept;
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    bool isOpen() const noexcept;
    const std::filesystem::path &path() const noexcept { return m_path; }

    std::uint64_t size() const;
    // Reads up to `count` bytes at `offset`; fewer only at the end of the file.
    std::size_t readAt(std::uint64_t offset, std::uint8_t *data, std::size_t count) const;
    // Writes all `count` bytes at `offset`.
    void writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t count);
    void truncate(std::uint64_t size);
    void close() noexcept;

    // Takes an exclusive lock over the whole file without waiting. False, with the platform's
    // reason, when another process (or another handle) holds it.
    bool tryLockExclusive(std::string &reason);
    // Whether the path still names the file this handle has open (a lock file may have been
    // deleted and created anew by its previous owner).
    bool isSameFileAs(const std::filesystem::path &path) const;

    // The platform's text for the last error of the calling thread.
    static std::string lastErrorText();

private:
#ifdef _WIN32
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    std::filesystem::path m_path;
};

} // namespace vessa::platform
