#pragma once

#include "vessa/binary_reader.h"
#include "vessa/binary_writer.h"
#include "vessa/value.h"
#include "vessa/vessa_error.h"

#include <memory>
#include <string>
#include <typeindex>

namespace vessa {

// Encodes the values of one application type. typeId() is the adapter's own id (0..65439 for
// application adapters); the registry resolves it to the id written to disk.
class TypeAdapter
{
public:
    virtual ~TypeAdapter() = default;

    virtual int typeId() const = 0;
    // The exact type of the values this adapter writes (CustomValue::type()).
    virtual std::type_index valueType() const = 0;
    // Whether the value is an instance of valueType() (a derived type counts). The default
    // accepts the exact type only.
    virtual bool isInstance(const Value &value) const;
    // Decodes a payload; the type id has already been read. May return a null Value.
    virtual Value read(BinaryReaderImpl &reader) const = 0;
    // Encodes the payload only.
    virtual void write(BinaryWriterImpl &writer, const Value &value) const = 0;
    // The value as JSON text, for inspection tools (enumerations print their choice name).
    virtual std::string describe(const Value &value) const;
};

// An adapter and the id actually written to the file.
struct ResolvedAdapter
{
    std::shared_ptr<const TypeAdapter> adapter;
    int typeId = 0;
};

// Base for adapters of one C++ type T: T derived from CustomValue (instance-of lookups match
// derived types), or any equality-comparable T wrapped in CustomValueOf<T> (e.g. an enum).
template<typename T> class TypedAdapter : public TypeAdapter
{
public:
    std::type_index valueType() const override { return typeid(T); }
    bool isInstance(const Value &value) const override { return value.as<T>() != nullptr; }
    Value read(BinaryReaderImpl &reader) const override { return Value::of<T>(readValue(reader)); }
    void write(BinaryWriterImpl &writer, const Value &value) const override
    {
        const T *typed = value.as<T>();
        if (!typed)
            throw VessaError(VessaError::Kind::UnknownType,
                             "Adapter for typeId " + std::to_string(typeId())
                                 + " cannot write a value of kind " + valueKindName(value.kind())
                                 + ".");
        writeValue(writer, *typed);
    }

protected:
    virtual T readValue(BinaryReaderImpl &reader) const = 0;
    virtual void writeValue(BinaryWriterImpl &writer, const T &value) const = 0;
};

} // namespace vessa
