/*
 * Maps each colour role to its name and back through one table built from the enum's own role
 * list, so a table index equals the role's stored value.
 */
#include "theme/engine/scheme_color.h"

namespace quillary::engine {

namespace {

constexpr std::array<std::string_view, kSchemeColorCount> kNames = {
#define QUILLARY_ENGINE_ROLE_NAME(name) #name,
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_NAME)
#undef QUILLARY_ENGINE_ROLE_NAME
        "black",
    "white",
    "transparent",
};

// Fails to compile if the enum's length drifts from kSchemeColorCount.
static_assert(int(SchemeColor::transparent) + 1 == kSchemeColorCount);

} // namespace

std::string_view schemeColorName(SchemeColor role)
{
    return kNames[std::size_t(role)];
}

std::optional<SchemeColor> schemeColorFromName(std::string_view name)
{
    for (int i = 0; i < kSchemeColorCount; ++i) {
        if (kNames[i] == name)
            return SchemeColor(i);
    }
    // Names must match exactly; an unknown name gives empty.
    return std::nullopt;
}

std::optional<SchemeColor> schemeColorAt(int position)
{
    if (position < 0 || position >= kSchemeColorCount)
        return std::nullopt;
    return SchemeColor(position);
}

} // namespace quillary::engine
