/*
 * Builds VessaError from a kind and a message, keeps a prefixed copy as its display text, and
 * names each kind.
 */
#include "vessa/vessa_error.h"

namespace vessa {

// An error given only a message has kind Generic.
VessaError::VessaError(std::string message)
    : VessaError(Kind::Generic, std::move(message))
{ }

// m_text reads m_message, so m_message must be declared before m_text in the class for it to be
// initialized first.
VessaError::VessaError(Kind kind, std::string message)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_text("VessaError: " + m_message)
{ }

// Any value outside the listed kinds falls back to "Generic".
const char *VessaError::kindName(Kind kind) noexcept
{
    switch (kind) {
    case Kind::Generic:
        return "Generic";
    case Kind::NotInitialized:
        return "NotInitialized";
    case Kind::BoxNotFound:
        return "BoxNotFound";
    case Kind::BoxClosed:
        return "BoxClosed";
    case Kind::Locked:
        return "Locked";
    case Kind::Io:
        return "Io";
    case Kind::Decode:
        return "Decode";
    case Kind::Range:
        return "Range";
    case Kind::UnknownType:
        return "UnknownType";
    case Kind::UnknownTypeId:
        return "UnknownTypeId";
    case Kind::InvalidTypeId:
        return "InvalidTypeId";
    case Kind::DuplicateAdapter:
        return "DuplicateAdapter";
    case Kind::InvalidArgument:
        return "InvalidArgument";
    case Kind::Compaction:
        return "Compaction";
    }
    return "Generic";
}

} // namespace vessa
