#pragma once

#include "vessa/binary_writer.h"
#include "vessa/frame_codec.h"
#include "vessa/type_registry.h"
#include "vessa/value.h"
#include "vessa/vessa.h"
#include "vessa/vessa_error.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vessa::test {

using Bytes = std::vector<std::uint8_t>;

// "01 00 0a" -> {1, 0, 10}
Bytes hex(const std::string &text);
std::string toHex(const Bytes &bytes);

Bytes readFile(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, const Bytes &bytes);

// The encoded value (type id and payload) with the default adapters.
Bytes encode(const Value &value, const TypeRegistryImpl *registry = nullptr);
Value decode(const Bytes &bytes, const TypeRegistryImpl *registry = nullptr);
// One encoded frame.
Bytes frameBytes(const Frame &frame, const TypeRegistryImpl *registry = nullptr);

const TypeRegistryImpl &defaultRegistry();

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path dir;
};

// An engine rooted in the test directory.
class BoxTest : public TempDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    BoxPtr open(const std::string &name = "testbox");
    std::filesystem::path boxFile(const std::string &name = "testbox") const
    {
        return dir / (name + ".vessa");
    }
    std::unique_ptr<VessaImpl> engine;
};

// The box-store error `f` throws; a test failure when it throws none.
template<typename F> VessaError thrownBy(F &&f)
{
    try {
        f();
    } catch (const VessaError &e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return VessaError("none");
}

} // namespace vessa::test
