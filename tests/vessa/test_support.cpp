/*
 * Shared test helpers. hex and toHex convert between byte vectors and space-separated hex text,
 * and readFile and writeFile move raw bytes to and from disk. encode, decode and frameBytes pass
 * values and frames through the binary writer and reader, falling back to one shared default
 * registry when given none. TempDirTest gives each test its own directory, and BoxTest adds an
 * engine rooted there that is torn down before the directory is removed.
 */
#include "tests/vessa/test_support.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

namespace vessa::test {

Bytes hex(const std::string &text)
{
    Bytes out;
    std::istringstream in(text);
    std::string token;
    // std::stoul throws on a token that is not hex, and a value above 255 is cut to its low byte
    // by the cast.
    while (in >> token)
        out.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    return out;
}

std::string toHex(const Bytes &bytes)
{
    // Each byte becomes two lowercase digits with single spaces between, so hex input written with
    // other spacing or case compares equal after toHex(hex(...)).
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

const TypeRegistryImpl &defaultRegistry()
{
    static const TypeRegistryImpl registry = [] {
        TypeRegistryImpl r;
        r.registerDefaultAdapters();
        return r;
    }();
    return registry;
}

Bytes encode(const Value &value, const TypeRegistryImpl *registry)
{
    BinaryWriterImpl writer(registry ? registry : &defaultRegistry());
    writer.write(value);
    return writer.toBytes();
}

Value decode(const Bytes &bytes, const TypeRegistryImpl *registry)
{
    BinaryReaderImpl reader(bytes, registry ? registry : &defaultRegistry());
    return reader.read();
}

Bytes frameBytes(const Frame &frame, const TypeRegistryImpl *registry)
{
    BinaryWriterImpl writer(registry ? registry : &defaultRegistry());
    frame_codec::encodeFrame(writer, frame);
    return writer.toBytes();
}

void TempDirTest::SetUp()
{
    static std::atomic<int> counter {0};
    static const unsigned run = std::random_device()();
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    // Parameterized test names contain '/', which would otherwise make a nested path.
    for (char &c : name)
        if (c == '/')
            c = '_';
    dir = std::filesystem::temp_directory_path()
        / ("vessa_test_" + std::to_string(run) + "_" + std::to_string(counter++) + "_" + name);
    // Clears anything left under the same name; the directory itself is not created here.
    std::filesystem::remove_all(dir);
}

void TempDirTest::TearDown()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void BoxTest::SetUp()
{
    TempDirTest::SetUp();
    engine = std::make_unique<VessaImpl>();
    engine->init(dir);
}

void BoxTest::TearDown()
{
    // The engine goes first so it is no longer using the directory when the directory is removed.
    engine.reset();
    TempDirTest::TearDown();
}

BoxPtr BoxTest::open(const std::string &name)
{
    // get() waits for the open and rethrows its error, such as a lock refusal.
    return engine->openBox(name).get();
}

} // namespace vessa::test
