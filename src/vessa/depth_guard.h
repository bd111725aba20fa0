#pragma once

#include "vessa/vessa_error.h"

#include <string>

namespace vessa {

// Counts nesting levels of lists, sets and maps; refuses to go deeper than `limit`.
class DepthGuard
{
public:
    DepthGuard(int &depth, int limit, VessaError::Kind kind)
        : depth_(depth)
    {
        if (depth_ >= limit)
            throw VessaError(kind,
                             "Value nesting is deeper than " + std::to_string(limit) + " levels.");
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &depth_;
};

} // namespace vessa
