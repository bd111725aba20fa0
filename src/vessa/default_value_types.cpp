/*
 * Equality and text forms of the built-in custom values. Each equals method first checks the other
 * value's dynamic type, so values of different types do not compare equal. DateTime::toString
 * splits the milliseconds into whole days and time of day by floor division, so instants before
 * 1970 fall on the previous day. It then turns the day count into a calendar date.
 */
#include "vessa/default_value_types.h"

#include "vessa/vessa_error.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vessa {

namespace {

// Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
void civilFromDays(std::int64_t z, std::int64_t &y, unsigned &m, unsigned &d)
{
    // For day 0, era is 4, doe is 135080, yoe is 369, doy is 306 and mp is 10. That gives day 1,
    // month 1 and year 1969 + 1 = 1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 move to the next year, because the calculation counts years from March (mp 0
    // is month 3).
    y += m <= 2;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Rounds toward negative infinity: floorDiv(-1, 86400000) is -1, not 0.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

bool DateTime::equals(const CustomValue &other) const
{
    auto o = dynamic_cast<const DateTime *>(&other);
    return o && o->type() == type() && o->m_millisecondsSinceEpoch == m_millisecondsSinceEpoch
        && o->m_isUtc == m_isUtc;
}

std::string DateTime::toString() const
{
    // Local times are shown in UTC form without the "Z": the store keeps no zone offset.
    const std::int64_t days = floorDiv(m_millisecondsSinceEpoch, 86400000);
    // msOfDay always lies in [0, 86400000): -1 ms gives days -1 and 86399999, which prints as
    // 1969-12-31T23:59:59.999.
    const std::int64_t msOfDay = m_millisecondsSinceEpoch - days * 86400000;
    std::int64_t year;
    unsigned month, day;
    civilFromDays(days, year, month, day);
    char buffer[64];
    // For example, 0 ms in UTC prints as 1970-01-01T00:00:00.000Z.
    std::snprintf(
        buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lld%s",
        static_cast<long long>(year), month, day, static_cast<long long>(msOfDay / 3600000),
        static_cast<long long>(msOfDay / 60000 % 60), static_cast<long long>(msOfDay / 1000 % 60),
        static_cast<long long>(msOfDay % 1000), m_isUtc ? "Z" : "");
    return buffer;
}

bool DateTimeWithoutTimeZone::equals(const CustomValue &other) const
{
    auto o = dynamic_cast<const DateTimeWithoutTimeZone *>(&other);
    return o && o->millisecondsSinceEpoch() == millisecondsSinceEpoch();
}

bool BigInt::isValidDecimal(std::string_view text) noexcept
{
    // Accepts an optional leading minus followed by one or more digits. Leading zeros and "-0"
    // pass, while an empty string, a lone "-" and a plus sign fail.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

BigInt::BigInt(std::string decimalText)
    : m_text(std::move(decimalText))
{
    if (!isValidDecimal(m_text))
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Could not parse BigInt: \"" + m_text + "\".");
}

bool BigInt::equals(const CustomValue &other) const
{
    auto o = dynamic_cast<const BigInt *>(&other);
    return o && o->m_text == m_text;
}

bool Duration::equals(const CustomValue &other) const
{
    auto o = dynamic_cast<const Duration *>(&other);
    return o && o->m_value == m_value;
}

std::string Duration::toString() const
{
    std::int64_t us = m_value.count();
    const bool negative = us < 0;
    // Negating in unsigned arithmetic also handles the minimum int64 value.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(us) : static_cast<std::uint64_t>(us);
    char buffer[64];
    // A count of 3723000000 prints as 1:02:03.000000. Hours are not wrapped.
    std::snprintf(buffer, sizeof buffer, "%s%llu:%02llu:%02llu.%06llu", negative ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 3600000000ull),
                  static_cast<unsigned long long>(magnitude / 60000000ull % 60),
                  static_cast<unsigned long long>(magnitude / 1000000ull % 60),
                  static_cast<unsigned long long>(magnitude % 1000000ull));
    return buffer;
}

} // namespace vessa
