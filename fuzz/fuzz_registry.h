#pragma once

#include "vessa/enum_adapter.h"
#include "vessa/type_registry.h"

// The engine's default adapters plus one application enumeration adapter of each id form
// (one-byte id 182 and extended id 320), so that the fuzzers reach adapter decoding too.
enum class FuzzChoice { first, second, third };

inline const vessa::TypeRegistryImpl &fuzzRegistry()
{
    static const vessa::TypeRegistryImpl registry = [] {
        vessa::TypeRegistryImpl r;
        r.registerDefaultAdapters();
        const std::vector<std::string> names = {"first", "second", "third"};
        r.registerAdapter(std::make_shared<vessa::EnumAdapter<FuzzChoice>>(150, names, false));
        r.registerAdapter(std::make_shared<vessa::EnumAdapter<FuzzChoice>>(224, names, true));
        return r;
    }();
    return registry;
}
