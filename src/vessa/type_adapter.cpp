/*
 * Gives every type adapter a default instance test, which matches a custom value's exact runtime
 * type, and a JSON description built from the value's text.
 */
#include "vessa/type_adapter.h"

#include "vessa/value_json.h"

namespace vessa {

bool TypeAdapter::isInstance(const Value &value) const
{
    return value.isCustom() && value.customValue()->type() == valueType();
}

std::string TypeAdapter::describe(const Value &value) const
{
    if (!value.isCustom())
        return toJson(value);
    return toJson(Value(value.customValue()->toString()));
}

} // namespace vessa
