#pragma once

#include "vessa/key.h"
#include "vessa/value.h"

#include <cstdint>
#include <optional>

namespace vessa {

// One entry as stored in a box file: a value frame or a deletion frame.
struct Frame
{
    explicit Frame(Key frameKey, Value frameValue = {}, bool isDeletion = false)
        : key(std::move(frameKey))
        , value(std::move(frameValue))
        , deleted(isDeletion)
    { }

    Key key;
    Value value; // null for a deletion
    bool deleted = false; // the frame records a deletion
    std::optional<std::uint32_t> length; // total size in the file, once written
    std::int64_t offset = -1; // byte offset in the box file, -1 until written

    static Frame entry(Key key, Value value) { return Frame(std::move(key), std::move(value)); }
    static Frame deletion(Key key) { return Frame(std::move(key), Value(), true); }
};

} // namespace vessa
