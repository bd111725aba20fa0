#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace vessa {

// A value of an application type that a registered TypeAdapter encodes.
//
// Either derive from CustomValue (class hierarchies: an adapter for a base class also accepts
// derived values), or wrap a plain type such as an enum with CustomValueOf<T> /
// Value::of(T) and read it back with value.as<T>().
class CustomValue
{
public:
    virtual ~CustomValue() = default;

    // The exact type of the value, matched against TypeAdapter::valueType().
    virtual std::type_index type() const { return typeid(*this); }
    // Readable type name, used in "Cannot write, unknown type: ..." messages.
    virtual std::string typeName() const;
    virtual bool equals(const CustomValue &other) const = 0;
    // Text form for logs and tools.
    virtual std::string toString() const { return typeName(); }
};

// Readable name of a C++ type (demangled where the compiler allows).
std::string demangledTypeName(const std::type_info &type);

// Wraps a value of a plain, equality-comparable type T.
template<typename T> class CustomValueOf final : public CustomValue
{
public:
    explicit CustomValueOf(T value)
        : m_value(std::move(value))
    { }

    const T &value() const noexcept { return m_value; }

    std::type_index type() const override { return typeid(T); }
    std::string typeName() const override { return demangledTypeName(typeid(T)); }
    bool equals(const CustomValue &other) const override
    {
        auto typed = dynamic_cast<const CustomValueOf<T> *>(&other);
        return typed && typed->m_value == m_value;
    }

private:
    T m_value;
};

} // namespace vessa
