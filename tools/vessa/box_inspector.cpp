/*
 * Reads a whole box file into memory and walks it frame by frame without opening the box.
 * checkFrame gives each frame's length, decode turns those bytes into a Frame, and each frame is
 * inserted into the result's keystore with its offset in the file. The walk stops at the first bad
 * frame length or at a frame that cannot be decoded even with the raw-bytes hook, recording where
 * each happened.
 */
#include "box_inspector.h"

#include "raw_payload.h"

#include <fstream>
#include <vessa/frame_codec.h>
#include <vessa/path_text.h>
#include <vessa/vessa_error.h>

namespace {
// The frame as opening the box decodes it; a value of an unknown type id is kept as raw bytes
// once the store's error for it is recorded.
std::optional<vessa::Frame> decode(std::span<const std::uint8_t> bytes, std::uint64_t position,
                                   const vessa::TypeRegistryImpl &registry, BoxInspection &result)
{
    // The first attempt uses only the registry's adapters, so the error recorded is the one that
    // opening the box would report.
    try {
        return vessa::frame_codec::decodeFrame(bytes, &registry);
    } catch (const vessa::VessaError &e) {
        // Only the first failing frame is recorded; later frames of unknown type ids do not
        // overwrite its position or error.
        if (!result.undecodableAt) {
            result.undecodableAt = position;
            result.undecodableError = e.what();
        }
        // Any other kind of error ends the walk; for an unknown type id, the second attempt below
        // passes RawPayload::read as the hook for unknown values.
        if (e.kind() != vessa::VessaError::Kind::UnknownTypeId) {
            result.stoppedAtUndecodable = true;
            return std::nullopt;
        }
    }
    try {
        return vessa::frame_codec::decodeFrame(bytes, &registry, &RawPayload::read);
    } catch (const vessa::VessaError &) {
        result.stoppedAtUndecodable = true;
        return std::nullopt;
    }
}
} // namespace

BoxInspection inspectBoxFile(const std::filesystem::path &file,
                             const vessa::TypeRegistryImpl &registry)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw vessa::VessaError(vessa::VessaError::Kind::Io,
                                "Could not open file \"" + vessa::pathText(file) + "\".");
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});

    BoxInspection result;
    result.fileSize = bytes.size();
    std::size_t position = 0;
    while (position < bytes.size()) {
        const auto rest = std::span<const std::uint8_t>(bytes).subspan(position);
        const std::uint32_t length = vessa::frame_codec::checkFrame(rest);
        // A zero length from checkFrame marks everything from this position to the end of the file
        // as the damaged tail.
        if (length == 0) {
            result.damagedTailAt = position;
            break;
        }
        std::optional<vessa::Frame> decoded
            = decode(rest.first(length), position, registry, result);
        if (!decoded)
            break;
        auto frame = std::make_shared<vessa::Frame>(std::move(*decoded));
        // The offset is set here because the frame was decoded from a subspan and only this loop
        // knows where that subspan starts in the file.
        frame->offset = static_cast<std::int64_t>(position);
        ++result.frameCount;
        if (frame->deleted)
            ++result.deletionFrames;
        result.live.insert(std::move(frame));
        position += length;
    }
    return result;
}
