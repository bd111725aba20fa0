#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vessa/keystore.h>
#include <vessa/type_registry.h>

// Reads a box file without changing it: every frame, the live entries, and where the file
// stops being readable.
struct BoxInspection
{
    std::uint64_t fileSize = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t deletionFrames = 0;
    vessa::Keystore live; // each entry with its offset and length
    // Where a damaged tail starts (bad length, short frame or wrong checksum).
    std::optional<std::uint64_t> damagedTailAt;
    // The first intact frame that the box store cannot decode with the given adapters, and the
    // store's error for it: opening the box fails there.
    std::optional<std::uint64_t> undecodableAt;
    std::string undecodableError;
    // Whether the reading stopped at that frame. It goes on behind a frame whose value only
    // names a type id that no adapter declares: that value is kept as a RawPayload.
    bool stoppedAtUndecodable = false;
};

// Decodes every frame as opening the box does. Throws VessaError (Io) when the file cannot be
// read.
BoxInspection inspectBoxFile(const std::filesystem::path &file,
                             const vessa::TypeRegistryImpl &registry);
