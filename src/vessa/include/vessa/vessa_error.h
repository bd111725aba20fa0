#pragma once

#include <stdexcept>
#include <string>

namespace vessa {

// Every failure of the box store. what() is "VessaError: " followed by message().
class VessaError : public std::exception
{
public:
    // What went wrong, for callers that react to some failures specially (a box locked by
    // another process, a damaged file, a full disk).
    enum class Kind {
        Generic,
        NotInitialized, // openBox before init
        BoxNotFound, // box(name) of a box that is not open
        BoxClosed, // use of a closed box
        Locked, // the lock file is held by another process
        Io, // the platform refused a file operation (disk full, permissions...)
        Decode, // stored bytes that cannot be decoded (bad key type, UTF-8, nesting)
        Range, // "Not enough bytes available."
        UnknownType, // writing a value that no adapter handles
        UnknownTypeId, // reading a type id that no adapter handles
        InvalidTypeId, // adapter id outside 0..65439
        DuplicateAdapter, // second application adapter with the same id
        InvalidArgument, // a key, box name or value the store cannot encode
        Compaction, // compaction met the end of the file early
    };

    explicit VessaError(std::string message);
    VessaError(Kind kind, std::string message);

    const char *what() const noexcept override { return m_text.c_str(); }
    const std::string &message() const noexcept { return m_message; }
    Kind kind() const noexcept { return m_kind; }

    static const char *kindName(Kind kind) noexcept;

private:
    Kind m_kind;
    std::string m_message;
    std::string m_text;
};

} // namespace vessa
