#pragma once

// Conversion between theme setting values and the box store's values.

#include "theme/adapters/setting_value.h"

#include <optional>
#include <vessa/value.h>

namespace quillary {

// null, bool, int and double become the store's built-in kinds; colours and enumeration
// choices become application values that the theme setting adapters encode.
vessa::Value toVessaValue(const SettingValue &value);

// The setting value a stored value holds, or nothing for a kind no setting uses (a string, a
// list, a value of another application type).
std::optional<SettingValue> fromVessaValue(const vessa::Value &value);

} // namespace quillary
