/*
 * Derives a box's three file paths (.vessa, .vessac, .lock) from one directory and one name, then
 * opens the box's backend. It creates the directory if missing, takes the lock, and opens the box
 * file; if opening fails, the backend is closed before the error propagates.
 */
#include "backend_manager.h"

#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <system_error>

namespace vessa {

namespace {

// Strips one trailing separator, either '/' or the platform's own, so "data/" becomes "data". A
// one-character path such as "/" is kept whole.
std::filesystem::path withoutTrailingSeparator(const std::filesystem::path &directory)
{
    auto text = directory.native();
    if (text.size() > 1
        && (text.back() == std::filesystem::path::preferred_separator || text.back() == '/'))
        text.pop_back();
    return std::filesystem::path(text);
}

// The message is built from `what`, the quoted path and the system's error text.
[[noreturn]] void ioFailure(const std::string &what, const std::filesystem::path &path,
                            const std::error_code &error)
{
    throw VessaError(VessaError::Kind::Io,
                     what + " \"" + pathText(path) + "\": " + error.message());
}

} // namespace

// Example: directory "data/", name "notes" and ".vessa" give "data/notes.vessa".
std::filesystem::path BackendManager::filePath(const std::filesystem::path &directory,
                                               const std::string &name, const char *extension)
{
    auto path = withoutTrailingSeparator(directory);
    path /= pathFromText(name + extension);
    return path;
}

std::unique_ptr<StorageBackendVm> BackendManager::open(const std::string &name,
                                                       const std::filesystem::path &directory)
{
    const auto home = withoutTrailingSeparator(directory);
    std::error_code error;
    // A failed existence check also leads to the create attempt; only an error reported by
    // create_directories throws.
    if (!std::filesystem::exists(home, error)) {
        std::filesystem::create_directories(home, error);
        if (error)
            ioFailure("Could not create the directory", home, error);
    }
    const auto boxFile = filePath(home, name, ".vessa");
    const auto compactionFile = filePath(home, name, ".vessac");
    const auto lockFile = filePath(home, name, ".lock");

    auto backend = std::make_unique<StorageBackendVm>(name, boxFile, lockFile, compactionFile);
    // The lock comes first: the files of a box that another process has open are left alone.
    backend->acquireLock();
    // If the box file cannot be opened, the backend, which already holds the lock, is closed, and
    // then the original exception is rethrown.
    try {
        backend->openBoxFile();
    } catch (...) {
        backend->close(true);
        throw;
    }
    return backend;
}

} // namespace vessa
