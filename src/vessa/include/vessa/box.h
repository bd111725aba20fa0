#pragma once

#include "vessa/completion.h"
#include "vessa/frame.h"
#include "vessa/key.h"
#include "vessa/value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vessa {

class VessaImpl;
class BoxState;

// An open box: all entries in memory, every change appended to the box file by a background
// worker that performs this box's disk work in call order.
//
// Use a box from one thread (the application's event loop). Reads never touch the disk; a
// write changes the in-memory entries at once and returns a Completion that finishes when the
// frames are in the file (no sync is requested). A failed write restores the in-memory entries
// it changed and reports the error through its Completion; the next write lands where the
// failed one should have. Methods returning a Completion never throw: misuse ("Box has already
// been closed.") and encoding errors are reported through the Completion too.
class BoxImpl
{
public:
    ~BoxImpl();
    BoxImpl(const BoxImpl &) = delete;
    BoxImpl &operator=(const BoxImpl &) = delete;

    // The lower-cased name.
    const std::string &name() const noexcept;
    bool isOpen() const noexcept;
    // The box file (D/name.vessa).
    std::filesystem::path path() const;

    // The stored value (also when it is null), else defaultValue. Throws VessaError
    // "Box has already been closed." on a closed box.
    Value get(const Key &key, const Value &defaultValue = Value()) const;
    bool containsKey(const Key &key) const;
    std::vector<Key> keys() const; // key order
    std::size_t length() const;

    Completion<> put(const Key &key, Value value);
    // All entries as one batch: one buffer, one write.
    Completion<> putAll(std::vector<std::pair<Key, Value>> entries);
    // Deletion frames.
    Completion<> deleteKey(const Key &key);
    Completion<> deleteAll(std::vector<Key> keys);

    // Rewrites the file with one frame per live entry, byte for byte (nothing to do without
    // superseded frames). Runs after all earlier disk work of this box.
    Completion<> compact();
    // Marks the box closed, forgets it in the engine, then (after all earlier disk work) closes
    // the files and deletes the lock file.
    Completion<> close();
    // Finishes when all disk work queued before it has finished (no sync is requested).
    Completion<> flush();

    // Bookkeeping, for tools and tests: frames in key order (copies, with offset and length),
    // and the number of frames in the file that hold no live data.
    std::vector<Frame> frames() const;
    std::uint64_t deletedEntries() const;

private:
    friend class VessaImpl;
    friend class BoxState;
    explicit BoxImpl(std::shared_ptr<BoxState> state);
    std::shared_ptr<BoxState> m_state;
};

using Box = BoxImpl;
using BoxPtr = std::shared_ptr<BoxImpl>;

} // namespace vessa
