#pragma once

#include "vessa/custom_value.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vessa {

// The kinds a Value can hold. Lists and sets keep their declared element kind, so an empty
// list of strings stays StringList (type id 9). Date-times, big integers, durations and
// application types are Custom values encoded by registered adapters.
enum class ValueKind : std::uint8_t {
    Null, // id 0
    Int, // id 1
    Double, // id 2
    Bool, // id 3
    String, // id 4
    Bytes, // id 5
    IntList, // id 6
    DoubleList, // id 7
    BoolList, // id 8
    StringList, // id 9
    List, // id 10: list of any values
    Map, // id 11
    IntSet, // id 13
    DoubleSet, // id 14
    StringSet, // id 15
    Set, // id 19: set of any values
    Custom, // a registered adapter's id
};

const char *valueKindName(ValueKind kind) noexcept;

class Value;
using ValueList = std::vector<Value>;
using MapEntries = std::vector<std::pair<Value, Value>>;

// An immutable stored value. Copies are cheap: collections are shared, not copied.
// Sets and maps keep insertion order and hold each element/key once.
class Value
{
public:
    Value() noexcept = default;
    Value(std::nullptr_t) noexcept { } // NOLINT
    template<std::integral T>
    requires(!std::same_as<T, bool>) Value(T value)
    noexcept // NOLINT
        : m_kind(ValueKind::Int)
        , m_data(static_cast<std::int64_t>(value))
    { }
    template<std::same_as<bool> T>
    Value(T value) noexcept // NOLINT
        : m_kind(ValueKind::Bool)
        , m_data(static_cast<bool>(value))
    { }
    Value(double value) noexcept
        : m_kind(ValueKind::Double)
        , m_data(value)
    { } // NOLINT
    Value(float value) noexcept
        : Value(static_cast<double>(value))
    { } // NOLINT
    Value(const char *text)
        : m_kind(ValueKind::String)
        , m_data(std::string(text))
    { } // NOLINT
    Value(std::string text) noexcept
        : m_kind(ValueKind::String)
        , m_data(std::move(text))
    { } // NOLINT
    Value(std::string_view text)
        : m_kind(ValueKind::String)
        , m_data(std::string(text))
    { } // NOLINT

    static Value bytes(std::vector<std::uint8_t> bytes);
    static Value intList(std::vector<std::int64_t> values);
    static Value doubleList(std::vector<double> values);
    static Value boolList(std::vector<bool> values);
    static Value stringList(std::vector<std::string> values);
    static Value list(ValueList values);
    static Value map(MapEntries entries); // a repeated key keeps its first position, last value
    static Value intSet(std::vector<std::int64_t> values);
    static Value doubleSet(std::vector<double> values);
    static Value stringSet(std::vector<std::string> values);
    static Value set(ValueList values);

    // Values of the engine's default adapters (see default_value_types.h).
    static Value dateTime(std::int64_t millisecondsSinceEpoch, bool isUtc);
    static Value dateTimeWithoutTimeZone(std::int64_t millisecondsSinceEpoch);
    static Value bigInt(std::string decimalText); // throws VessaError unless [-]digits
    static Value duration(std::chrono::microseconds duration);

    static Value custom(std::shared_ptr<const CustomValue> value);
    // An application value: T derived from CustomValue is stored as is, any other T is wrapped
    // in CustomValueOf<T>.
    template<typename T> static Value of(T value)
    {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_base_of_v<CustomValue, U>)
            return custom(std::make_shared<const U>(std::move(value)));
        else
            return custom(std::make_shared<const CustomValueOf<U>>(std::move(value)));
    }

    ValueKind kind() const noexcept { return m_kind; }
    bool isNull() const noexcept { return m_kind == ValueKind::Null; }
    bool isInt() const noexcept { return m_kind == ValueKind::Int; }
    bool isDouble() const noexcept { return m_kind == ValueKind::Double; }
    bool isBool() const noexcept { return m_kind == ValueKind::Bool; }
    bool isString() const noexcept { return m_kind == ValueKind::String; }
    bool isCustom() const noexcept { return m_kind == ValueKind::Custom; }
    bool isSetKind() const noexcept;
    bool isListKind() const noexcept; // Bytes and the list kinds (not sets)

    // Accessors throw VessaError (InvalidArgument) when the kind does not match.
    std::int64_t intValue() const;
    double doubleValue() const;
    bool boolValue() const;
    const std::string &stringValue() const;
    const std::vector<std::uint8_t> &bytesValue() const;
    const std::vector<std::int64_t> &intList() const; // IntList or IntSet
    const std::vector<double> &doubleList() const; // DoubleList or DoubleSet
    const std::vector<bool> &boolList() const; // BoolList
    const std::vector<std::string> &stringList() const; // StringList or StringSet
    const ValueList &list() const; // List or Set
    const MapEntries &mapEntries() const; // Map
    const std::shared_ptr<const CustomValue> &customValue() const; // Custom

    // The application value of a Custom value, or nullptr for any other kind or type.
    // T derived from CustomValue matches derived values too; any other T matches CustomValueOf<T>.
    template<typename T> const T *as() const noexcept
    {
        if (m_kind != ValueKind::Custom)
            return nullptr;
        const CustomValue *custom = customPointer();
        if constexpr (std::is_base_of_v<CustomValue, T>) {
            return dynamic_cast<const T *>(custom);
        } else {
            auto wrapped = dynamic_cast<const CustomValueOf<T> *>(custom);
            return wrapped ? &wrapped->value() : nullptr;
        }
    }

    // Text form for logs: null, 12, 1.5, true, abc, [1, 2], {a: 1}, custom toString().
    std::string toString() const;

    // Deep equality. Doubles compare as numbers (NaN differs from itself); Int 1 != Double 1.0.
    friend bool operator==(const Value &a, const Value &b);
    // A hash consistent with ==.
    std::size_t hash() const noexcept;

private:
    const CustomValue *customPointer() const noexcept;

    using Data = std::variant<
        std::monostate, std::int64_t, double, bool, std::string,
        std::shared_ptr<const std::vector<std::uint8_t>>,
        std::shared_ptr<const std::vector<std::int64_t>>,
        std::shared_ptr<const std::vector<double>>, std::shared_ptr<const std::vector<bool>>,
        std::shared_ptr<const std::vector<std::string>>, std::shared_ptr<const ValueList>,
        std::shared_ptr<const MapEntries>, std::shared_ptr<const CustomValue>>;

    Value(ValueKind kind, Data data) noexcept
        : m_kind(kind)
        , m_data(std::move(data))
    { }

    ValueKind m_kind = ValueKind::Null;
    Data m_data;
};

} // namespace vessa
