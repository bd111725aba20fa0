/*
 * Converts SettingValue to text and back. describeSettingValue prints each alternative in a form
 * that parseSettingValue accepts again for colours, integers, bools, null and enumerations.
 * parseSettingValue chooses a parser from the SettingType in this order: null first, then the
 * enumeration choices, then bool, int, double and colour by alternative index. The helpers report
 * problems through fail, which fills the optional error text. enumValueAt turns a choice index
 * back into the right variant alternative by walking QUILLARY_SETTING_ENUM_TYPES.
 */
#include "theme/adapters/setting_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillary {

namespace {

// Merges several lambdas into one visitor. Aggregate deduction derives Fs from the braced lambdas.
template<class... Fs> struct Overloaded : Fs...
{
    using Fs::operator()...;
};

// SettingValue holding choice `position` of the enumeration stored at `alternative`.
std::optional<SettingValue> enumValueAt(std::size_t alternative, int position)
{
    // The !result guard stops later types from being tried once one matches. A matching type with
    // an out-of-range position returns nothing at once, and an alternative that belongs to no
    // enumeration leaves result empty.
    std::optional<SettingValue> result;
#define QUILLARY_TRY_ENUM(E)                                                                       \
    if (!result && settingTypeOf<E>().alternative == alternative) {                                \
        if (auto choice = enumFromPosition<E>(position))                                           \
            result = SettingValue {*choice};                                                       \
        else                                                                                       \
            return std::nullopt;                                                                   \
    }
    QUILLARY_SETTING_ENUM_TYPES(QUILLARY_TRY_ENUM)
#undef QUILLARY_TRY_ENUM
    return result;
}

std::string formatDouble(double value)
{
    // NaN and infinities are handled first, so the to_chars branch only ever sees finite numbers.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Shortest text that reads back to the same double: 0.5 gives "0.5" and 1e20 gives "1e+20".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // Keep numbers recognisable as floating point: 12 prints as 12.0.
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

std::string formatColor(ArgbColor color)
{
    char buffer[16];
    // Eight upper-case hex digits with leading zeros, so 0xFF004881 prints as "0xFF004881" and 1
    // prints as "0x00000001".
    std::snprintf(buffer, sizeof buffer, "0x%08X", color.value);
    return buffer;
}

bool fail(std::string *error, std::string message)
{
    // error may be null, in which case the message is dropped.
    if (error)
        *error = std::move(message);
    return false;
}

std::optional<SettingValue> parseColor(std::string_view text, std::string *error)
{
    // Requires exactly "0x" or "0X" plus eight digits. "0xFF004881" parses to 4278208641.
    if (text.size() != 10 || (text.substr(0, 2) != "0x" && text.substr(0, 2) != "0X")) {
        fail(error, "expected a colour as 0xAARRGGBB, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    std::uint32_t argb = 0;
    const auto digits = text.substr(2);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), argb, 16);
    // The end check rejects a non-hex character among the eight, as in "0x0000000Z".
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        fail(error, "expected a colour as 0xAARRGGBB, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return SettingValue {ArgbColor(argb)};
}

std::optional<SettingValue> parseInteger(std::string_view text, std::string *error)
{
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text is read as 64 bits and then limited to int. So "3000000000" fails, as do "+5" and "
    // 5". The result is still stored in the int64 alternative.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()
        || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        fail(error, "expected a whole number, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return SettingValue {number};
}

std::optional<SettingValue> parseDouble(std::string_view text, std::string *error)
{
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts "inf" and "nan", and isfinite rejects them. "1e400" fails with an
    // out-of-range error.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()
        || !std::isfinite(number)) {
        fail(error, "expected a number, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return SettingValue {number};
}

std::optional<SettingValue> parseChoice(const SettingType &type, std::string_view text,
                                        std::string *error)
{
    std::string_view name = text;
    // Accept the qualified form that describeSettingValue() prints.
    if (name.size() > type.name.size() + 1 && name.substr(0, type.name.size()) == type.name
        && name[type.name.size()] == '.')
        name.remove_prefix(type.name.size() + 1);
    for (std::size_t i = 0; i < type.choices.size(); ++i) {
        if (type.choices[i] == name)
            return enumValueAt(type.alternative, static_cast<int>(i));
    }
    std::string known;
    // Builds the list for the message, for example "dusk" is not a ThemeMode (one of: system,
    // light, dark).
    for (const auto choice : type.choices)
        known += (known.empty() ? "" : ", ") + std::string(choice);
    fail(error,
         "\"" + std::string(text) + "\" is not a " + std::string(type.name) + " (one of: " + known
             + ")");
    return std::nullopt;
}

} // namespace

std::string SettingType::displayName() const
{
    return std::string(name) + (nullable ? "?" : "");
}

std::string_view settingValueKindName(const SettingValue &value)
{
    // The exact-type lambdas win over the generic one, so only the enumeration alternatives reach
    // the last lambda. The int64 alternative reports "int".
    return std::visit(Overloaded {[](std::monostate) { return std::string_view("null"); },
                                  [](bool) { return std::string_view("bool"); },
                                  [](std::int64_t) { return std::string_view("int"); },
                                  [](double) { return std::string_view("double"); },
                                  [](ArgbColor) { return std::string_view("Color"); },
                                  [](auto choice) {
                                      return EnumChoices<decltype(choice)>::typeName;
                                  }},
                      value);
}

std::string describeSettingValue(const SettingValue &value)
{
    return std::visit(Overloaded {[](std::monostate) { return std::string("null"); },
                                  [](bool b) { return std::string(b ? "true" : "false"); },
                                  [](std::int64_t i) { return std::to_string(i); },
                                  [](double d) { return formatDouble(d); },
                                  [](ArgbColor c) { return formatColor(c); },
                                  [](auto choice) {
                                      using E = decltype(choice);
                                      // The type name qualifies the choice, as in
                                      // "ThemeMode.dark", and parseChoice strips that prefix
                                      // again.
                                      return std::string(EnumChoices<E>::typeName) + "."
                                          + std::string(enumName(choice));
                                  }},
                      value);
}

std::optional<SettingValue> parseSettingValue(const SettingType &type, std::string_view text,
                                              std::string *error)
{
    // Checked before the type, so "null" is never looked up as a choice or a number.
    if (text == "null") {
        if (type.nullable)
            return SettingValue {};
        fail(error, "a " + std::string(type.name) + " setting cannot be null");
        return std::nullopt;
    }
    // choices is non-empty only for enumerations, so they are dispatched before any alternative
    // comparison.
    if (!type.choices.empty())
        return parseChoice(type, text, error);
    // A nullable type shares its base type's alternative, so a "bool?" setting also matches here.
    if (type.alternative == settingTypeOf<bool>().alternative) {
        if (text == "true" || text == "false")
            return SettingValue {text == "true"};
        fail(error, "expected true or false, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    // int's alternative is the int64 slot, because StoredAs<int> is std::int64_t.
    if (type.alternative == settingTypeOf<int>().alternative)
        return parseInteger(text, error);
    if (type.alternative == settingTypeOf<double>().alternative)
        return parseDouble(text, error);
    if (type.alternative == settingTypeOf<ArgbColor>().alternative)
        return parseColor(text, error);
    // Reached only for an alternative that none of the branches above handles.
    fail(error, "values of type " + std::string(type.name) + " cannot be parsed");
    return std::nullopt;
}

} // namespace quillary
