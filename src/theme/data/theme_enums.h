#pragma once

// Enumerations that resolved themes carry, with choice names (EnumChoices) so that enumName()
// and the JSON writer can spell them.

#include "theme/adapters/setting_enums.h"
#include "theme/engine/color_scheme.h"
#include "theme/target_platform.h"

namespace quillary {

#define QUILLARY_BUILD_ENUM_VALUE(name) name,
#define QUILLARY_BUILD_ENUM_NAME(name) std::string_view(#name),
#define QUILLARY_BUILD_DEFINE_ENUM(Type, LIST)                                                     \
    enum class Type { LIST(QUILLARY_BUILD_ENUM_VALUE) };                                           \
    template<> struct EnumChoices<Type>                                                            \
    {                                                                                              \
        static constexpr std::string_view typeName = #Type;                                        \
        static constexpr std::array names {LIST(QUILLARY_BUILD_ENUM_NAME)};                        \
    };

// clang-format off
// The ink effect of pressed components.
#define QUILLARY_SPLASH_KIND(X) X(splash) X(ripple) X(sparkle) X(none) X(instant)
// The text styles of a text theme, in Material 3 order.
#define QUILLARY_TEXT_STYLE_ROLE(X)                                                               \
    X(displayLarge) X(displayMedium) X(displaySmall) X(headlineLarge) X(headlineMedium)           \
    X(headlineSmall) X(titleLarge) X(titleMedium) X(titleSmall) X(bodyLarge) X(bodyMedium)        \
    X(bodySmall) X(labelLarge) X(labelMedium) X(labelSmall)
// clang-format on

QUILLARY_BUILD_DEFINE_ENUM(SplashKind, QUILLARY_SPLASH_KIND)
QUILLARY_BUILD_DEFINE_ENUM(TextStyleRole, QUILLARY_TEXT_STYLE_ROLE)

#undef QUILLARY_BUILD_DEFINE_ENUM
#undef QUILLARY_BUILD_ENUM_NAME
#undef QUILLARY_BUILD_ENUM_VALUE

inline constexpr int kTextStyleRoleCount = int(EnumChoices<TextStyleRole>::names.size());

using Brightness = engine::Brightness;

template<> struct EnumChoices<engine::Brightness>
{
    static constexpr std::string_view typeName = "Brightness";
    static constexpr std::array names {std::string_view("light"), std::string_view("dark")};
};

} // namespace quillary
