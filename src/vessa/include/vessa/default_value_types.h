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
        : millisecondsSinceEpoch_(millisecondsSinceEpoch)
        , isUtc_(isUtc)
    { }

    std::int64_t millisecondsSinceEpoch() const noexcept { return millisecondsSinceEpoch_; }
    bool isUtc() const noexcept { return isUtc_; }

    std::string typeName() const override { return "DateTime"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override; // ISO 8601, "Z" suffix when UTC

private:
    std::int64_t millisecondsSinceEpoch_;
    bool isUtc_;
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
    const std::string &decimalText() const noexcept { return text_; }

    std::string typeName() const override { return "BigInt"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override { return text_; }

    static bool isValidDecimal(std::string_view text) noexcept;

private:
    std::string text_;
};

// A length of time (type id 20); stored as whole milliseconds, truncated toward zero.
class Duration final : public CustomValue
{
public:
    explicit Duration(std::chrono::microseconds value)
        : value_(value)
    { }
    std::chrono::microseconds value() const noexcept { return value_; }

    std::string typeName() const override { return "Duration"; }
    bool equals(const CustomValue &other) const override;
    std::string toString() const override; // H:MM:SS.mmmmmm

private:
    std::chrono::microseconds value_;
};

} // namespace vessa
