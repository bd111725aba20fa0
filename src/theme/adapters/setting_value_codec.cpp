/*
 * Maps SettingValue alternatives to vessa::Value and back. Null, bool, int64 and double pass
 * through as the store's built-in kinds, while colours and enumeration choices travel as typed
 * custom values. fromVessaValue gives nothing for any kind these conversions do not produce.
 */
#include "theme/adapters/setting_value_codec.h"

namespace quillary {

vessa::Value toVessaValue(const SettingValue &value)
{
    return std::visit(
        [](const auto &v) -> vessa::Value {
            using T = std::decay_t<decltype(v)>;
            // A monostate becomes a default-constructed Value, which fromVessaValue reads back as
            // null.
            if constexpr (std::is_same_v<T, std::monostate>)
                return vessa::Value();
            else if constexpr (
                std::is_same_v<
                    T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>)
                return vessa::Value(v);
            else
                return vessa::Value::of<T>(v);
        },
        value);
}

std::optional<SettingValue> fromVessaValue(const vessa::Value &value)
{
    switch (value.kind()) {
    case vessa::ValueKind::Null:
        return SettingValue {};
    case vessa::ValueKind::Bool:
        return SettingValue {value.boolValue()};
    case vessa::ValueKind::Int:
        return SettingValue {value.intValue()};
    case vessa::ValueKind::Double:
        return SettingValue {value.doubleValue()};
    case vessa::ValueKind::Custom:
        break;
    default:
        return std::nullopt;
    }
    // A Custom value is tried as a colour first, then as each enumeration in list order; the first
    // type that matches is returned.
    if (const auto *color = value.as<ArgbColor>())
        return SettingValue {*color};
#define QUILLARY_FROM_CUSTOM(E)                                                                    \
    if (const auto *choice = value.as<E>())                                                        \
        return SettingValue {*choice};
    QUILLARY_SETTING_ENUM_TYPES(QUILLARY_FROM_CUSTOM)
#undef QUILLARY_FROM_CUSTOM
    return std::nullopt;
}

} // namespace quillary
