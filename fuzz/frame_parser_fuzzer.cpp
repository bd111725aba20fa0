// Feeds arbitrary bytes to the box file parser as a whole box file, loads the frames into a
// keystore like an open does, and checks that every decoded frame encodes again.
#include "fuzz_registry.h"
#include "vessa/frame_codec.h"
#include "vessa/keystore.h"
#include "vessa/vessa_error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto &registry = fuzzRegistry();
    vessa::Keystore keystore;
    std::uint64_t end = 0;
    try {
        const auto recovery
            = vessa::frame_codec::parseFrames({data, size}, &registry, [&](vessa::Frame &&frame) {
                  if (frame.offset < 0 || !frame.length
                      || static_cast<std::uint64_t>(frame.offset) != end)
                      std::abort();
                  end += *frame.length;
                  vessa::BinaryWriterImpl writer(&registry);
                  vessa::frame_codec::encodeFrame(writer, frame); // must not throw
                  keystore.insert(std::make_shared<vessa::Frame>(std::move(frame)));
              });
        if (recovery && *recovery != end)
            std::abort();
        if (!recovery && end != size)
            std::abort();
    } catch (const vessa::VessaError &) {
        // An intact frame that cannot be decoded: the open fails with this error.
    }
    return 0;
}
