#pragma once

#include "theme/adapters/setting_enums.h"

namespace quillary {

// clang-format off
#define QUILLARY_TARGET_PLATFORM(X) X(android) X(fuchsia) X(iOS) X(linux) X(macOS) X(windows)
// clang-format on

#define QUILLARY_ENUM_VALUE(name) name,
#define QUILLARY_ENUM_NAME(name) std::string_view(#name),
// A platform whose look the themes can imitate (the theme controller's preview override).
enum class TargetPlatform { QUILLARY_TARGET_PLATFORM(QUILLARY_ENUM_VALUE) };
template<> struct EnumChoices<TargetPlatform>
{
    static constexpr std::string_view typeName = "TargetPlatform";
    static constexpr std::array names {QUILLARY_TARGET_PLATFORM(QUILLARY_ENUM_NAME)};
};
#undef QUILLARY_ENUM_NAME
#undef QUILLARY_ENUM_VALUE

} // namespace quillary
