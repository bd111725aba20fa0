/*
 * Converts the lock file's one flag between JSON text and LockProps, keeping the defaults for
 * anything it cannot read.
 */
#include "lock_props.h"

#include <nlohmann/json.hpp>

namespace vessa {

LockProps LockProps::fromJson(std::string_view text)
{
    LockProps props;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so props keeps its default.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
        auto found = json.find("isolated");
        if (found != json.end() && found->is_boolean())
            props.isolated = found->get<bool>();
    }
    return props;
}

std::string LockProps::toJson() const
{
    nlohmann::ordered_json json;
    json["isolated"] = isolated;
    return json.dump();
}

} // namespace vessa
