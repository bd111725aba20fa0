#pragma once

namespace vessa {
class VessaImpl;
}

// Registers the application's adapters when the tool is built with them, so that stored
// enumerations and colours print by name; otherwise registers nothing.
void registerToolAdapters(vessa::VessaImpl &engine);
