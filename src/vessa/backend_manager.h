#pragma once

#include "storage_backend_vm.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vessa {

// Builds the paths of a box's files and opens its backend.
class BackendManager
{
public:
    // D + separator + name + extension, with one trailing separator removed from D.
    static std::filesystem::path filePath(const std::filesystem::path &directory,
                                          const std::string &name, const char *extension);

    // Creates the directory when missing, takes the box's lock, picks the box file (completing
    // or discarding an interrupted compaction) and opens its handles.
    static std::unique_ptr<StorageBackendVm> open(const std::string &name,
                                                  const std::filesystem::path &directory);
};

} // namespace vessa
