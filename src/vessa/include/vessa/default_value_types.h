#pragma once

#include "vessa/custom_value.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace vessa {

// A point in time (type id 18), kept to the millisecond, with its UTC flag.
class DateTime : public CustomValue
{
public:
    DateTime(std::int64_t millisecondsSinceEpoch, bool isUtc)
        : m_millisecondsSinceEpoch(millisecondsSinceEpoch)
        , m_isUtc(isUtc)
    { }

    std::int64_t millisecondsSinceEpoch() const noexcept { return m_millisecondsSinceEpoch; }
    bool isUtc() const noexcept { return m_isUtc; }

    std::string typeName() const override { return "DateTime"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override; // ISO 8601, "Z" suffix when UTC

private:
    std::int64_t m_millisecondsSinceEpoch;
    bool m_isUtc;
};

// The engine's date-time without time zone (type id 16); always reads back as local time.
class DateTimeWithoutTimeZone final : public DateTime
{
public:
    explicit DateTimeWithoutTimeZone(std::int64_t millisecondsSinceEpoch)
        : DateTime(millisecondsSinceEpoch, false)
    { }
    std::string typeName() const override { return "DateTimeWithoutTimeZone"; }
    bool equals(const CustomValue &other) const override;
};

// An integer of any size (type id 17), kept as its decimal text: optional "-" then digits.
class BigInt final : public CustomValue
{
public:
    explicit BigInt(std::string decimalText); // throws VessaError (InvalidArgument) if malformed
    const std::string &decimalText() const noexcept { return m_text; }

    std::string typeName() const override { return "BigInt"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override { return m_text; }

    static bool isValidDecimal(std::string_view text) noexcept;

private:
    std::string m_text;
};

// A length of time (type id 20); stored as whole milliseconds, truncated toward zero.
class Duration final : public CustomValue
{
public:
    explicit Duration(std::chrono::microseconds value)
        : m_value(value)
    { }
    std::chrono::microseconds value() const noexcept { return m_value; }

    std::string typeName() const override { return "Duration"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override; // H:MM:SS.mmmmmm

private:
    std::chrono::microseconds m_value;
};

} // namespace vessa
