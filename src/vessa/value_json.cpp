/*
 * Serializes a Value to compact JSON text. It recurses through lists, sets and maps and passes the
 * optional registry down, so custom values nested anywhere can be described by their adapter. Sets
 * become plain arrays, so the JSON does not tell a set from a list.
 */
#include "vessa/value_json.h"

#include "vessa/type_registry.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vessa {

namespace {

std::string jsonString(const std::string &text)
{
    // Escapes through nlohmann::json, leaving non-ASCII characters as UTF-8 and replacing invalid
    // UTF-8 with U+FFFD instead of throwing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonDouble(double value)
{
    // JSON has no NaN or infinity, so those become the strings "NaN", "Infinity" and "-Infinity".
    // Finite values use Value's shortest round-tripping text, such as 2.0.
    if (!std::isfinite(value))
        return jsonString(Value(value).toString());
    return Value(value).toString();
}

template<typename List, typename Format> std::string array(const List &items, Format format)
{
    std::string out = "[";
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            out += ",";
        first = false;
        out += format(item);
    }
    return out + "]";
}

} // namespace

std::string toJson(const Value &value, const TypeRegistryImpl *registry)
{
    switch (value.kind()) {
    case ValueKind::Null:
        return "null";
    case ValueKind::Int:
        return std::to_string(value.intValue());
    case ValueKind::Double:
        return jsonDouble(value.doubleValue());
    case ValueKind::Bool:
        return value.boolValue() ? "true" : "false";
    case ValueKind::String:
        return jsonString(value.stringValue());
    case ValueKind::Bytes:
        return array(value.bytesValue(), [](std::uint8_t b) { return std::to_string(b); });
    case ValueKind::IntList:
    case ValueKind::IntSet:
        return array(value.intList(), [](std::int64_t v) { return std::to_string(v); });
    case ValueKind::DoubleList:
    case ValueKind::DoubleSet:
        return array(value.doubleList(), jsonDouble);
    case ValueKind::BoolList:
        return array(value.boolList(), [](bool b) { return std::string(b ? "true" : "false"); });
    case ValueKind::StringList:
    case ValueKind::StringSet:
        return array(value.stringList(), jsonString);
    case ValueKind::List:
    case ValueKind::Set:
        return array(value.list(), [registry](const Value &v) { return toJson(v, registry); });
    case ValueKind::Map: {
        const auto &entries = value.mapEntries();
        // The map becomes a JSON object only when every key is a string; otherwise it becomes an
        // array of [key, value] pairs. An empty map counts as all-string and gives {}.
        bool stringKeys = true;
        for (const auto &entry : entries)
            stringKeys = stringKeys && entry.first.isString();
        if (!stringKeys)
            return array(entries, [registry](const auto &entry) {
                return "[" + toJson(entry.first, registry) + "," + toJson(entry.second, registry)
                    + "]";
            });
        std::string out = "{";
        bool first = true;
        for (const auto &[key, item] : entries) {
            if (!first)
                out += ",";
            first = false;
            out += jsonString(key.stringValue()) + ":" + toJson(item, registry);
        }
        return out + "}";
    }
    case ValueKind::Custom:
        // Without a registry or a matching adapter, the custom value's text is written as a JSON
        // string.
        if (registry)
            if (const ResolvedAdapter *resolved = registry->findAdapterForValue(value))
                return resolved->adapter->describe(value);
        return jsonString(value.customValue()->toString());
    }
    return "null";
}

} // namespace vessa
