#pragma once

#include "vessa/vessa_error.h"

#include <string>

namespace vessa {

// Counts nesting levels of lists, sets and maps; refuses to go deeper than `limit`.
class DepthGuard
{
public:
    DepthGuard(int &depth, int limit, VessaError::Kind kind)
        : m_depth(depth)
    {
        if (m_depth >= limit)
            throw VessaError(kind,
                             "Value nesting is deeper than " + std::to_string(limit) + " levels.");
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace vessa
