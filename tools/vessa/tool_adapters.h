#pragma once

namespace vessa {
class VessaImpl;
}

// Registers the adapters the application registers for its settings box, so that the tool
// decodes a box as the application does and prints stored enumerations and colours by name.
void registerToolAdapters(vessa::VessaImpl &engine);
