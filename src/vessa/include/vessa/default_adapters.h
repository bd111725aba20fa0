#pragma once

#include "vessa/default_value_types.h"
#include "vessa/type_adapter.h"

namespace vessa {

// Id 18: milliseconds since the epoch (binary64), then 1 byte: 1 for UTC, 0 for local.
// Accepts DateTime and its subclasses.
class DateTimeWithTimezoneAdapter final : public TypedAdapter<DateTime>
{
public:
    int typeId() const override { return 18; }
    Value read(BinaryReaderImpl &reader) const override;
    std::string describe(const Value &value) const override;

protected:
    DateTime readValue(BinaryReaderImpl &reader) const override;
    void writeValue(BinaryWriterImpl &writer, const DateTime &value) const override;
};

// Id 16: milliseconds since the epoch (binary64); read back as local time.
class DateTimeAdapter final : public TypedAdapter<DateTimeWithoutTimeZone>
{
public:
    int typeId() const override { return 16; }
    std::string describe(const Value &value) const override;

protected:
    DateTimeWithoutTimeZone readValue(BinaryReaderImpl &reader) const override;
    void writeValue(BinaryWriterImpl &writer, const DateTimeWithoutTimeZone &value) const override;
};

// Id 17: 1 byte n, then n bytes of decimal text (at most 255 characters).
class BigIntAdapter final : public TypedAdapter<BigInt>
{
public:
    int typeId() const override { return 17; }
    std::string describe(const Value &value) const override;

protected:
    BigInt readValue(BinaryReaderImpl &reader) const override;
    void writeValue(BinaryWriterImpl &writer, const BigInt &value) const override;
};

// Id 20: whole milliseconds (binary64), microseconds truncated toward zero.
class DurationAdapter final : public TypedAdapter<Duration>
{
public:
    int typeId() const override { return 20; }
    std::string describe(const Value &value) const override;

protected:
    Duration readValue(BinaryReaderImpl &reader) const override;
    void writeValue(BinaryWriterImpl &writer, const Duration &value) const override;
};

} // namespace vessa
