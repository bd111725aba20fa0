/*
 * Binary adapters for the built-in custom value types. Each readValue reads exactly the fields its
 * writeValue writes, in the same order. Each describe renders the value as text and falls back to
 * the base adapter when the value holds another type.
 */
#include "vessa/default_adapters.h"

#include "vessa/value_json.h"

#include <chrono>
#include <limits>

namespace vessa {

namespace {

// The text is quoted and escaped by JSON-encoding it as a string value.
std::string quoted(const std::string &text)
{
    return toJson(Value(text));
}

} // namespace

Value DateTimeWithTimezoneAdapter::read(BinaryReaderImpl &reader) const
{
    return Value::custom(std::make_shared<const DateTime>(readValue(reader)));
}

DateTime DateTimeWithTimezoneAdapter::readValue(BinaryReaderImpl &reader) const
{
    // The field order is the millisecond count first, then the UTC flag, which matches writeValue.
    const std::int64_t ms = reader.readInt();
    const bool isUtc = reader.readBool();
    return DateTime(ms, isUtc);
}

void DateTimeWithTimezoneAdapter::writeValue(BinaryWriterImpl &writer, const DateTime &value) const
{
    writer.writeInt(value.millisecondsSinceEpoch());
    writer.writeBool(value.isUtc());
}

std::string DateTimeWithTimezoneAdapter::describe(const Value &value) const
{
    const auto *dt = value.as<DateTime>();
    return dt ? quoted(dt->toString()) : TypeAdapter::describe(value);
}

DateTimeWithoutTimeZone DateTimeAdapter::readValue(BinaryReaderImpl &reader) const
{
    return DateTimeWithoutTimeZone(reader.readInt());
}

void DateTimeAdapter::writeValue(BinaryWriterImpl &writer,
                                 const DateTimeWithoutTimeZone &value) const
{
    writer.writeInt(value.millisecondsSinceEpoch());
}

std::string DateTimeAdapter::describe(const Value &value) const
{
    const auto *dt = value.as<DateTimeWithoutTimeZone>();
    return dt ? quoted(dt->toString()) : TypeAdapter::describe(value);
}

BigInt BigIntAdapter::readValue(BinaryReaderImpl &reader) const
{
    // A one-byte length limits the text to 255 digits. Checking it here turns bad file data into a
    // Decode error instead of the constructor's InvalidArgument error.
    const std::size_t count = reader.readByte();
    std::string text = reader.readString(count);
    if (!BigInt::isValidDecimal(text))
        throw VessaError(VessaError::Kind::Decode, "Could not parse BigInt: \"" + text + "\".");
    return BigInt(std::move(text));
}

void BigIntAdapter::writeValue(BinaryWriterImpl &writer, const BigInt &value) const
{
    const std::string &text = value.decimalText();
    // The count is one byte: a longer number could not be read back.
    if (text.size() > 255)
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Cannot write a BigInt of more than 255 characters.");
    writer.writeByte(static_cast<std::uint8_t>(text.size()));
    writer.writeString(text, false);
}

std::string BigIntAdapter::describe(const Value &value) const
{
    const auto *big = value.as<BigInt>();
    // A BigInt is described as a bare number, unlike the other types, which are quoted.
    return big ? big->decimalText() : TypeAdapter::describe(value);
}

Duration DurationAdapter::readValue(BinaryReaderImpl &reader) const
{
    const std::int64_t ms = reader.readInt();
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000;
    // Clamping to a thousandth of the int64 range keeps the value times 1000 within int64.
    const std::int64_t clamped = ms > limit ? limit : ms < -limit ? -limit : ms;
    return Duration(std::chrono::milliseconds(clamped));
}

void DurationAdapter::writeValue(BinaryWriterImpl &writer, const Duration &value) const
{
    // Writes count divided by 1000, so 1999 is written as 1 and -1999 as -1.
    writer.writeInt(value.value().count() / 1000); // truncates toward zero
}

std::string DurationAdapter::describe(const Value &value) const
{
    const auto *duration = value.as<Duration>();
    return duration ? quoted(duration->toString()) : TypeAdapter::describe(value);
}

} // namespace vessa
