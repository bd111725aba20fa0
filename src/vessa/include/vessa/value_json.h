#pragma once

#include "vessa/value.h"

#include <string>

namespace vessa {

class TypeRegistryImpl;

// The value as one line of JSON for inspection: null, numbers, booleans, strings, arrays for
// lists and sets, objects for maps with string keys (arrays of [key, value] pairs otherwise).
// Custom values are described by their adapter from `registry` when one is found.
std::string toJson(const Value &value, const TypeRegistryImpl *registry = nullptr);

} // namespace vessa
