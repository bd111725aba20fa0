#pragma once

#include <string>
#include <string_view>

namespace vessa {

// The content of a box's lock file.
struct LockProps
{
    bool isolated = false;

    // Unreadable or malformed text reads as {"isolated":false}.
    static LockProps fromJson(std::string_view text);
    std::string toJson() const; // {"isolated":false}
};

} // namespace vessa
