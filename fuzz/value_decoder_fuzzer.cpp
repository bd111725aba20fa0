// Decodes arbitrary bytes as one value; whatever decodes must encode again, and its encoding
// must be a fixed point of decoding and encoding.
#include "fuzz_registry.h"
#include "vessa/binary_reader.h"
#include "vessa/binary_writer.h"
#include "vessa/vessa_error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto &registry = fuzzRegistry();
    vessa::Value value;
    try {
        vessa::BinaryReaderImpl reader({data, size}, &registry);
        value = reader.read();
    } catch (const vessa::VessaError &) {
        return 0;
    }
    vessa::BinaryWriterImpl first(&registry);
    first.write(value); // must not throw: the reader only yields writable values
    vessa::BinaryReaderImpl again(first.bytes(), &registry);
    const vessa::Value second = again.read();
    if (again.availableBytes() != 0)
        std::abort();
    vessa::BinaryWriterImpl secondBytes(&registry);
    secondBytes.write(second);
    if (secondBytes.toBytes() != first.toBytes())
        std::abort();
    return 0;
}
