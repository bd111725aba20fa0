/*
 * Maps SchemeColor roles to ColorScheme members through a table of member pointers in enumeration
 * order. color() and setColor() index a role straight to its field; color() returns fixed values
 * for black, white and transparent.
 */
#include "theme/engine/color_scheme.h"

#include <array>

namespace quillary::engine {

namespace {

using Member = Argb ColorScheme::*;

// Members in SchemeColor order, up to surfaceTint.
constexpr std::array<Member, 46> kMembers = {
#define QUILLARY_ENGINE_ROLE_MEMBER(name) &ColorScheme::name,
    QUILLARY_ENGINE_SCHEME_ROLES(QUILLARY_ENGINE_ROLE_MEMBER)
#undef QUILLARY_ENGINE_ROLE_MEMBER
};

// Fails the build if the role list and the enumeration differ in count up to surfaceTint.
static_assert(int(SchemeColor::surfaceTint) + 1 == int(kMembers.size()));

} // namespace

Argb ColorScheme::color(SchemeColor role) const
{
    switch (role) {
    case SchemeColor::black:
        return kBlack;
    case SchemeColor::white:
        return kWhite;
    case SchemeColor::transparent:
        return kTransparent;
    default:
        return this->*kMembers[std::size_t(role)];
    }
}

void ColorScheme::setColor(SchemeColor role, Argb argb)
{
    // Roles at or past the table's end are ignored.
    if (std::size_t(role) < kMembers.size())
        this->*kMembers[std::size_t(role)] = argb;
}

} // namespace quillary::engine
