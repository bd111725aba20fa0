#include "box_inspector.h"

#include "raw_payload.h"

#include <fstream>
#include <vessa/frame_codec.h>
#include <vessa/vessa_error.h>

BoxInspection inspectBoxFile(const std::filesystem::path &file,
                             const vessa::TypeRegistryImpl &registry)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw vessa::VessaError(vessa::VessaError::Kind::Io,
                                "Could not open file \"" + file.string() + "\".");
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});

    BoxInspection result;
    result.fileSize = bytes.size();
    std::size_t position = 0;
    while (position < bytes.size()) {
        const auto rest = std::span<const std::uint8_t>(bytes).subspan(position);
        const std::uint32_t length = vessa::frame_codec::checkFrame(rest);
        if (length == 0) {
            result.damagedTailAt = position;
            break;
        }
        try {
            auto frame = std::make_shared<vessa::Frame>(
                vessa::frame_codec::decodeFrame(rest.first(length), &registry, &RawPayload::read));
            frame->offset = static_cast<std::int64_t>(position);
            ++result.frameCount;
            if (frame->deleted)
                ++result.deletionFrames;
            result.live.insert(std::move(frame));
        } catch (const vessa::VessaError &e) {
            result.undecodableAt = position;
            result.undecodableError = e.what();
            break;
        }
        position += length;
    }
    return result;
}
