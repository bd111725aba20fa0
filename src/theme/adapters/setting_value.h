#pragma once

// SettingValue: one theme setting's value in a form that every layer can pass around, compare,
// print and parse; SettingType: what a setting accepts (kind and nullability).

#include "theme/adapters/argb_color.h"
#include "theme/adapters/setting_enums.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quillary {

// Every enumeration a setting can hold, in the order of their adapters' registration.
#define QUILLARY_SETTING_ENUM_TYPES(X)                                                             \
    X(ThemeMode)                                                                                   \
    X(FlexScheme)                                                                                  \
    X(FlexSurfaceMode)                                                                             \
    X(FlexInputBorderType)                                                                         \
    X(FlexTabBarStyle)                                                                             \
    X(FlexAppBarStyle)                                                                             \
    X(FlexSystemNavBarStyle)                                                                       \
    X(SchemeColor)                                                                                 \
    X(NavigationDestinationLabelBehavior)                                                          \
    X(NavigationRailLabelType)                                                                     \
    X(FlexSliderIndicatorType)                                                                     \
    X(ShowValueIndicator)                                                                          \
    X(TabBarIndicatorSize)                                                                         \
    X(AdaptiveResponse)                                                                            \
    X(FlexPaletteType)                                                                             \
    X(VisualDensityEnum)                                                                           \
    X(SplashTypeEnum)                                                                              \
    X(TabAlignment)                                                                                \
    X(FlexFixedColorStyle)                                                                         \
    X(ListTileStyle)                                                                               \
    X(ListTileTitleAlignment)                                                                      \
    X(ListTileControlAffinity)                                                                     \
    X(MaterialTapTargetSize)                                                                       \
    X(FlexScaffoldBaseColor)                                                                       \
    X(Clip)                                                                                        \
    X(TabIndicatorAnimation)

#define QUILLARY_COMMA_TYPE(T) , T
// std::monostate is null (a nullable setting that is not set).
using SettingValue = std::variant<std::monostate, bool, std::int64_t, double,
                                  ArgbColor QUILLARY_SETTING_ENUM_TYPES(QUILLARY_COMMA_TYPE)>;
#undef QUILLARY_COMMA_TYPE

template<class T> using Nullable = std::optional<T>;

// What a setting holds: one alternative of SettingValue, and whether null is allowed.
struct SettingType
{
    std::string_view name; // "bool", "int", "double", "Color" or the enum name
    std::size_t alternative = 0; // index in SettingValue
    bool nullable = false; //
    std::span<const std::string_view> choices; // choice names of an enumeration, else empty

    bool accepts(const SettingValue &value) const
    {
        return value.index() == alternative || (nullable && value.index() == 0);
    }
    // "bool", "SchemeColor?": the name with a question mark when null is allowed.
    std::string displayName() const;
};

namespace detail {
template<class T, class V> struct AlternativeIndex;
template<class T, class... Ts> struct AlternativeIndex<T, std::variant<Ts...>>
{
    static constexpr std::size_t value = [] {
        constexpr bool matches[] = {std::is_same_v<T, Ts>...};
        for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
            if (matches[i])
                return i;
        }
        return sizeof...(Ts);
    }();
};

template<class T> struct IsNullable : std::false_type
{
    using Inner = T;
};
template<class T> struct IsNullable<std::optional<T>> : std::true_type
{
    using Inner = T;
};

// The SettingValue alternative that stores a C++ setting type (int is kept as a 64-bit integer).
template<class T> using StoredAs = std::conditional_t<std::is_same_v<T, int>, std::int64_t, T>;

template<class T> constexpr std::string_view baseTypeName()
{
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, ArgbColor>)
        return "Color";
    else
        return EnumChoices<T>::typeName;
}
} // namespace detail

// The SettingType of a C++ setting type: bool, int, double, ArgbColor, an enumeration, or
// Nullable<> of one of these.
template<class T> const SettingType &settingTypeOf()
{
    using Traits = detail::IsNullable<T>;
    using Base = typename Traits::Inner;
    static const SettingType type = [] {
        SettingType t;
        t.name = detail::baseTypeName<Base>();
        t.alternative = detail::AlternativeIndex<detail::StoredAs<Base>, SettingValue>::value;
        t.nullable = Traits::value;
        if constexpr (SettingEnum<Base>)
            t.choices = EnumChoices<Base>::names;
        return t;
    }();
    return type;
}

// Typed value → SettingValue.
template<class T> SettingValue toSettingValue(const T &value)
{
    if constexpr (detail::IsNullable<T>::value) {
        if (!value)
            return std::monostate {};
        return toSettingValue(*value);
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<std::int64_t>(value);
    } else {
        return value;
    }
}

// SettingValue → typed value. Returns false, leaving `out` alone, when the value is not of type T
// (null fits only a Nullable<> type, an integer only when it fits an int).
template<class T> bool readSettingValue(const SettingValue &value, T &out)
{
    if constexpr (detail::IsNullable<T>::value) {
        using Inner = typename detail::IsNullable<T>::Inner;
        if (std::holds_alternative<std::monostate>(value)) {
            out.reset();
            return true;
        }
        Inner inner {};
        if (!readSettingValue(value, inner))
            return false;
        out = inner;
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        const auto *i = std::get_if<std::int64_t>(&value);
        if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(*i);
        return true;
    } else {
        const auto *v = std::get_if<T>(&value);
        if (!v)
            return false;
        out = *v;
        return true;
    }
}

// Text form used in logs and tools: null, true, 12, 0.5, 0xFF004881, ThemeMode.dark.
std::string describeSettingValue(const SettingValue &value);

// Name of the value's kind: "null", "bool", "int", "double", "Color" or the enum's name.
std::string_view settingValueKindName(const SettingValue &value);

// Parses text for a setting of the given type: "true"/"false", a decimal integer, a number,
// a colour as 0xAARRGGBB, an enumeration choice by name ("dark" or "ThemeMode.dark"), and "null"
// when the type allows null. On failure returns nothing and sets *error to a one-line reason.
std::optional<SettingValue> parseSettingValue(const SettingType &type, std::string_view text,
                                              std::string *error = nullptr);

} // namespace quillary
