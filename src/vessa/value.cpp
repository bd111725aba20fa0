/*
 * Implements Value, a tagged value whose kind selects which alternative of m_data holds the
 * payload; containers are stored behind shared pointers to const vectors. The set and map
 * factories drop duplicates using Value hashing and equality. Typed accessors check the kind and
 * throw InvalidArgument on a mismatch, and toString, hash and operator== each switch over the
 * kinds. Sets compare and hash without regard to order, while lists and maps depend on it.
 */
#include "vessa/value.h"

#include "vessa/default_value_types.h"
#include "vessa/vessa_error.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vessa {

namespace {

// Builds messages such as "Value of kind map is not an int." and never returns.
[[noreturn]] void wrongKind(ValueKind actual, const char *wanted)
{
    throw VessaError(VessaError::Kind::InvalidArgument,
                     std::string("Value of kind ") + valueKindName(actual) + " is not " + wanted
                         + ".");
}

// Keeps the first copy of each element in its original order, so 3, 1, 3, 2 becomes 3, 1, 2.
template<typename T> std::vector<T> uniqueInOrder(std::vector<T> values)
{
    std::vector<T> out;
    out.reserve(values.size());
    std::unordered_set<T> seen;
    for (auto &v : values)
        if (seen.insert(v).second)
            out.push_back(std::move(v));
    return out;
}

std::vector<double> uniqueDoubles(std::vector<double> values)
{
    // Equal doubles have equal bits except for zero's sign; NaN equals nothing, so every NaN
    // stays.
    std::vector<double> out;
    out.reserve(values.size());
    std::unordered_set<std::uint64_t> seen;
    for (double v : values) {
        if (v != v) {
            out.push_back(v);
            continue;
        }
        // Zero is keyed as +0.0, so -0.0 counts as a duplicate of 0.0 and whichever comes first is
        // kept: 0.0, -0.0, 1.5 becomes 0.0, 1.5.
        if (seen.insert(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v)).second)
            out.push_back(v);
    }
    return out;
}

// Lets hash containers key on pointers to Values while hashing and comparing the Values pointed
// to, so duplicates are found without copying them.
struct ValuePointerHash
{
    std::size_t operator()(const Value *value) const noexcept { return value->hash(); }
};

struct ValuePointerEqual
{
    bool operator()(const Value *a, const Value *b) const { return *a == *b; }
};

// Spreads bits with xor-shifts and one multiply, so nearby inputs such as consecutive ints land
// far apart.
std::uint64_t mixHash(std::uint64_t h) noexcept
{
    h ^= h >> 31;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 29;
    return h;
}

// Folds one hash into a seed by multiplying, adding and mixing; the result depends on folding
// order, which list hashing relies on.
std::size_t combine(std::size_t seed, std::size_t h) noexcept
{
    return mixHash(seed * 31 + h + 0x9e3779b97f4a7c15ull);
}

// Renders NaN and the infinities by name, and finite values in the shortest form that round-trips.
std::string doubleText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    // Shortest form that reads back to the same double.
    for (int precision = 1; precision <= 17; ++precision) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, value);
        if (std::strtod(shorter, nullptr) == value) {
            std::string text = shorter;
            if (text.find_first_of(".eE") == std::string::npos)
                text += ".0";
            return text;
        }
    }
    // Reached only if no precision up to 17 round-trips, giving the full 17-digit form.
    return buffer;
}

// Produces open, then the items separated by ", ", then close; an empty container gives just the
// two brackets, such as "[]".
template<typename List, typename Format>
std::string joined(const List &items, const char *open, const char *close, Format format)
{
    std::string out = open;
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            out += ", ";
        first = false;
        out += format(item);
    }
    return out + close;
}

} // namespace

// A value outside the listed kinds maps to "unknown".
const char *valueKindName(ValueKind kind) noexcept
{
    switch (kind) {
    case ValueKind::Null:
        return "null";
    case ValueKind::Int:
        return "int";
    case ValueKind::Double:
        return "double";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::String:
        return "string";
    case ValueKind::Bytes:
        return "bytes";
    case ValueKind::IntList:
        return "intList";
    case ValueKind::DoubleList:
        return "doubleList";
    case ValueKind::BoolList:
        return "boolList";
    case ValueKind::StringList:
        return "stringList";
    case ValueKind::List:
        return "list";
    case ValueKind::Map:
        return "map";
    case ValueKind::IntSet:
        return "intSet";
    case ValueKind::DoubleSet:
        return "doubleSet";
    case ValueKind::StringSet:
        return "stringSet";
    case ValueKind::Set:
        return "set";
    case ValueKind::Custom:
        return "custom";
    }
    return "unknown";
}

// The container factories store the vector behind a shared pointer to const, so its contents
// cannot change once the Value exists.
Value Value::bytes(std::vector<std::uint8_t> bytes)
{
    return Value(ValueKind::Bytes,
                 std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

Value Value::intList(std::vector<std::int64_t> values)
{
    return Value(ValueKind::IntList,
                 std::make_shared<const std::vector<std::int64_t>>(std::move(values)));
}

Value Value::doubleList(std::vector<double> values)
{
    return Value(ValueKind::DoubleList,
                 std::make_shared<const std::vector<double>>(std::move(values)));
}

Value Value::boolList(std::vector<bool> values)
{
    return Value(ValueKind::BoolList, std::make_shared<const std::vector<bool>>(std::move(values)));
}

Value Value::stringList(std::vector<std::string> values)
{
    return Value(ValueKind::StringList,
                 std::make_shared<const std::vector<std::string>>(std::move(values)));
}

Value Value::list(ValueList values)
{
    return Value(ValueKind::List, std::make_shared<const ValueList>(std::move(values)));
}

// A repeated key keeps its first position but takes the later value: (a,1), (b,2), (a,3) becomes
// (a,3), (b,2). Keys match by Value equality, so two sets holding the same elements in different
// orders are the same key.
Value Value::map(MapEntries entries)
{
    MapEntries unique;
    // This reserve is required. positions holds the addresses of keys inside unique, and with room
    // for every entry push_back never reallocates, so those addresses stay valid.
    unique.reserve(entries.size());
    std::unordered_map<const Value *, std::size_t, ValuePointerHash, ValuePointerEqual> positions;
    positions.reserve(entries.size());
    for (auto &entry : entries) {
        auto found = positions.find(&entry.first);
        if (found != positions.end()) {
            unique[found->second].second = std::move(entry.second);
            continue;
        }
        unique.push_back(std::move(entry));
        positions.emplace(&unique.back().first, unique.size() - 1);
    }
    return Value(ValueKind::Map, std::make_shared<const MapEntries>(std::move(unique)));
}

// The set factories drop repeats and keep first occurrences in order; doubleSet follows the zero
// and NaN rules of uniqueDoubles.
Value Value::intSet(std::vector<std::int64_t> values)
{
    return Value(
        ValueKind::IntSet,
        std::make_shared<const std::vector<std::int64_t>>(uniqueInOrder(std::move(values))));
}

Value Value::doubleSet(std::vector<double> values)
{
    return Value(ValueKind::DoubleSet,
                 std::make_shared<const std::vector<double>>(uniqueDoubles(std::move(values))));
}

Value Value::stringSet(std::vector<std::string> values)
{
    return Value(
        ValueKind::StringSet,
        std::make_shared<const std::vector<std::string>>(uniqueInOrder(std::move(values))));
}

// Unlike in map, a repeat is discarded here instead of replacing the earlier element.
Value Value::set(ValueList values)
{
    ValueList unique;
    // As in map, reserving full capacity keeps the pointers in seen valid while unique grows.
    unique.reserve(values.size());
    std::unordered_set<const Value *, ValuePointerHash, ValuePointerEqual> seen;
    seen.reserve(values.size());
    for (auto &v : values) {
        if (seen.count(&v))
            continue;
        unique.push_back(std::move(v));
        seen.insert(&unique.back());
    }
    return Value(ValueKind::Set, std::make_shared<const ValueList>(std::move(unique)));
}

Value Value::dateTime(std::int64_t millisecondsSinceEpoch, bool isUtc)
{
    return custom(std::make_shared<const DateTime>(millisecondsSinceEpoch, isUtc));
}

Value Value::dateTimeWithoutTimeZone(std::int64_t millisecondsSinceEpoch)
{
    return custom(std::make_shared<const DateTimeWithoutTimeZone>(millisecondsSinceEpoch));
}

Value Value::bigInt(std::string decimalText)
{
    return custom(std::make_shared<const BigInt>(std::move(decimalText)));
}

Value Value::duration(std::chrono::microseconds duration)
{
    return custom(std::make_shared<const Duration>(duration));
}

// A null pointer yields a null Value instead of a Custom one.
Value Value::custom(std::shared_ptr<const CustomValue> value)
{
    if (!value)
        return Value();
    return Value(ValueKind::Custom, std::move(value));
}

bool Value::isSetKind() const noexcept
{
    return m_kind == ValueKind::IntSet || m_kind == ValueKind::DoubleSet
        || m_kind == ValueKind::StringSet || m_kind == ValueKind::Set;
}

// Relies on ValueKind declaring the list kinds contiguously from Bytes to List; any kind declared
// between them also counts as a list.
bool Value::isListKind() const noexcept
{
    return m_kind >= ValueKind::Bytes && m_kind <= ValueKind::List;
}

// Each accessor throws InvalidArgument through wrongKind when the kind differs.
std::int64_t Value::intValue() const
{
    if (m_kind != ValueKind::Int)
        wrongKind(m_kind, "an int");
    return std::get<std::int64_t>(m_data);
}

double Value::doubleValue() const
{
    if (m_kind != ValueKind::Double)
        wrongKind(m_kind, "a double");
    return std::get<double>(m_data);
}

bool Value::boolValue() const
{
    if (m_kind != ValueKind::Bool)
        wrongKind(m_kind, "a bool");
    return std::get<bool>(m_data);
}

const std::string &Value::stringValue() const
{
    if (m_kind != ValueKind::String)
        wrongKind(m_kind, "a string");
    return std::get<std::string>(m_data);
}

const std::vector<std::uint8_t> &Value::bytesValue() const
{
    if (m_kind != ValueKind::Bytes)
        wrongKind(m_kind, "a byte list");
    return *std::get<std::shared_ptr<const std::vector<std::uint8_t>>>(m_data);
}

// Sets use the same storage type as their lists, so intList, doubleList, stringList and list also
// accept the matching set kind.
const std::vector<std::int64_t> &Value::intList() const
{
    if (m_kind != ValueKind::IntList && m_kind != ValueKind::IntSet)
        wrongKind(m_kind, "a list or set of ints");
    return *std::get<std::shared_ptr<const std::vector<std::int64_t>>>(m_data);
}

const std::vector<double> &Value::doubleList() const
{
    if (m_kind != ValueKind::DoubleList && m_kind != ValueKind::DoubleSet)
        wrongKind(m_kind, "a list or set of doubles");
    return *std::get<std::shared_ptr<const std::vector<double>>>(m_data);
}

const std::vector<bool> &Value::boolList() const
{
    if (m_kind != ValueKind::BoolList)
        wrongKind(m_kind, "a list of bools");
    return *std::get<std::shared_ptr<const std::vector<bool>>>(m_data);
}

const std::vector<std::string> &Value::stringList() const
{
    if (m_kind != ValueKind::StringList && m_kind != ValueKind::StringSet)
        wrongKind(m_kind, "a list or set of strings");
    return *std::get<std::shared_ptr<const std::vector<std::string>>>(m_data);
}

const ValueList &Value::list() const
{
    if (m_kind != ValueKind::List && m_kind != ValueKind::Set)
        wrongKind(m_kind, "a list or set");
    return *std::get<std::shared_ptr<const ValueList>>(m_data);
}

const MapEntries &Value::mapEntries() const
{
    if (m_kind != ValueKind::Map)
        wrongKind(m_kind, "a map");
    return *std::get<std::shared_ptr<const MapEntries>>(m_data);
}

const std::shared_ptr<const CustomValue> &Value::customValue() const
{
    if (m_kind != ValueKind::Custom)
        wrongKind(m_kind, "a custom value");
    return std::get<std::shared_ptr<const CustomValue>>(m_data);
}

// Performs no kind check, so callers must already know the kind is Custom; the switch cases that
// call it do.
const CustomValue *Value::customPointer() const noexcept
{
    return std::get<std::shared_ptr<const CustomValue>>(m_data).get();
}

// Strings appear unquoted, lists in brackets, and sets and maps in braces, with ", " between
// items; map entries appear as "key: value", and nested values recurse.
std::string Value::toString() const
{
    switch (m_kind) {
    case ValueKind::Null:
        return "null";
    case ValueKind::Int:
        return std::to_string(intValue());
    case ValueKind::Double:
        return doubleText(doubleValue());
    case ValueKind::Bool:
        return boolValue() ? "true" : "false";
    case ValueKind::String:
        return stringValue();
    case ValueKind::Bytes:
        // Bytes print as decimal numbers, such as [0, 255].
        return joined(bytesValue(), "[", "]", [](auto b) { return std::to_string(b); });
    case ValueKind::IntList:
    case ValueKind::IntSet: {
        const bool set = m_kind == ValueKind::IntSet;
        return joined(intList(), set ? "{" : "[", set ? "}" : "]",
                      [](auto v) { return std::to_string(v); });
    }
    case ValueKind::DoubleList:
    case ValueKind::DoubleSet: {
        const bool set = m_kind == ValueKind::DoubleSet;
        return joined(doubleList(), set ? "{" : "[", set ? "}" : "]", doubleText);
    }
    case ValueKind::BoolList:
        return joined(boolList(), "[", "]",
                      [](bool v) { return std::string(v ? "true" : "false"); });
    case ValueKind::StringList:
    case ValueKind::StringSet: {
        const bool set = m_kind == ValueKind::StringSet;
        return joined(stringList(), set ? "{" : "[", set ? "}" : "]",
                      [](const std::string &v) { return v; });
    }
    case ValueKind::List:
    case ValueKind::Set: {
        const bool set = m_kind == ValueKind::Set;
        return joined(list(), set ? "{" : "[", set ? "}" : "]",
                      [](const Value &v) { return v.toString(); });
    }
    case ValueKind::Map:
        return joined(mapEntries(), "{", "}", [](const auto &e) {
            return e.first.toString() + ": " + e.second.toString();
        });
    case ValueKind::Custom:
        return customPointer()->toString();
    }
    return {};
}

namespace {

template<typename List> bool sameElements(const List &a, const List &b)
{
    // Double sets are searched with ==, so a set holding NaN never equals any double set, while
    // 0.0 matches -0.0.
    if (a.size() != b.size())
        return false;
    // Sets hold each element once: equal sizes and b containing every element of a suffice.
    if constexpr (std::is_same_v<List, ValueList>) {
        std::unordered_set<const Value *, ValuePointerHash, ValuePointerEqual> inB;
        for (const auto &y : b)
            inB.insert(&y);
        for (const auto &x : a)
            if (!inB.count(&x))
                return false;
    } else if constexpr (std::is_same_v<List, std::vector<double>>) {
        for (double x : a)
            if (std::find(b.begin(), b.end(), x) == b.end())
                return false;
    } else {
        std::unordered_set<typename List::value_type> inB(b.begin(), b.end());
        for (const auto &x : a)
            if (!inB.count(x))
                return false;
    }
    return true;
}

template<typename List, typename Hash>
std::size_t orderedHash(std::size_t seed, const List &items, Hash hash)
{
    for (const auto &item : items)
        seed = combine(seed, hash(item));
    return seed;
}

// Sets: the order does not matter, so the element hashes are summed.
template<typename List, typename Hash>
std::size_t unorderedHash(std::size_t seed, const List &items, Hash hash)
{
    // Unsigned addition wraps, so the sum stays defined and does not depend on element order.
    std::size_t sum = 0;
    for (const auto &item : items)
        sum += hash(item);
    return combine(seed, sum);
}

// Hashes -0.0 as 0.0, so the two values, which compare equal, also hash alike.
std::size_t doubleHash(double v) noexcept
{
    return mixHash(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v));
}

std::size_t intHash(std::int64_t v) noexcept
{
    return mixHash(static_cast<std::uint64_t>(v));
}

std::size_t stringHash(const std::string &v) noexcept
{
    return std::hash<std::string>()(v);
}

} // namespace

std::size_t Value::hash() const noexcept
{
    // Each kind starts from its own seed, so values of different kinds that hold the same elements
    // start their hashing from different values.
    const std::size_t seed = static_cast<std::size_t>(m_kind) * 0x100000001b3ull;
    const auto valueHash = [](const Value &v) {
        return v.hash();
    };
    switch (m_kind) {
    case ValueKind::Null:
        return seed;
    case ValueKind::Int:
        return combine(seed, intHash(intValue()));
    case ValueKind::Double:
        return combine(seed, doubleHash(doubleValue()));
    case ValueKind::Bool:
        return combine(seed, boolValue() ? 1 : 2);
    case ValueKind::String:
        return combine(seed, stringHash(stringValue()));
    case ValueKind::Bytes:
        return orderedHash(seed, bytesValue(), [](std::uint8_t b) { return std::size_t(b); });
    case ValueKind::IntList:
        return orderedHash(seed, intList(), intHash);
    case ValueKind::DoubleList:
        return orderedHash(seed, doubleList(), doubleHash);
    case ValueKind::BoolList:
        return orderedHash(seed, boolList(), [](bool b) { return std::size_t(b ? 1 : 2); });
    case ValueKind::StringList:
        return orderedHash(seed, stringList(), stringHash);
    case ValueKind::List:
        return orderedHash(seed, list(), valueHash);
    case ValueKind::Map: {
        std::size_t h = seed;
        // Map entries hash in order, which matches operator== comparing the entry vectors in
        // order.
        for (const auto &[key, value] : mapEntries())
            h = combine(combine(h, key.hash()), value.hash());
        return h;
    }
    case ValueKind::IntSet:
        return unorderedHash(seed, intList(), intHash);
    case ValueKind::DoubleSet:
        return unorderedHash(seed, doubleList(), doubleHash);
    case ValueKind::StringSet:
        return unorderedHash(seed, stringList(), stringHash);
    case ValueKind::Set:
        return unorderedHash(seed, list(), valueHash);
    case ValueKind::Custom:
        // Only the runtime type is hashed, so all custom values of one type share a hash and
        // equals tells them apart.
        return combine(seed, customPointer()->type().hash_code());
    }
    return seed;
}

// Different kinds are never equal, so int 1 and double 1.0 differ. Scalars compare through m_data,
// so a double NaN is unequal to itself and 0.0 equals -0.0. Lists and maps compare element by
// element in order, so maps holding the same entries in another order differ.
bool operator==(const Value &a, const Value &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case ValueKind::IntSet:
        return sameElements(a.intList(), b.intList());
    case ValueKind::DoubleSet:
        return sameElements(a.doubleList(), b.doubleList());
    case ValueKind::StringSet:
        return sameElements(a.stringList(), b.stringList());
    case ValueKind::Set:
        return sameElements(a.list(), b.list());
    case ValueKind::Null:
        return true;
    case ValueKind::Int:
    case ValueKind::Double:
    case ValueKind::Bool:
    case ValueKind::String:
        return a.m_data == b.m_data;
    case ValueKind::Bytes:
        return a.bytesValue() == b.bytesValue();
    case ValueKind::IntList:
        return a.intList() == b.intList();
    case ValueKind::DoubleList:
        return a.doubleList() == b.doubleList();
    case ValueKind::BoolList:
        return a.boolList() == b.boolList();
    case ValueKind::StringList:
        return a.stringList() == b.stringList();
    case ValueKind::List:
        return a.list() == b.list();
    case ValueKind::Map:
        return a.mapEntries() == b.mapEntries();
    case ValueKind::Custom:
        // Delegates to the custom value's equals; this case is reached only when both kinds are
        // Custom.
        return a.customPointer()->equals(*b.customPointer());
    }
    return false;
}

} // namespace vessa
