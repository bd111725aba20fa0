#pragma once

#include "vessa/type_adapter.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace vessa {

// Adapters keyed by resolved type id, in registration order.
class TypeRegistryImpl
{
public:
    static constexpr int kReservedTypeIds = 32;
    static constexpr int kMaxTypeId = 255;
    static constexpr int kMaxExtendedTypeId = 65535;
    static constexpr int kMaxExtendedExternalTypeId = 65439;
    static constexpr int kExtendedTypeIdEscape = 21;

    // An empty registry; registerDefaultAdapters() adds the engine's four adapters.
    TypeRegistryImpl() = default;

    // Resolves and stores the adapter. Application adapters (internal false) must declare an id
    // in 0..65439 ("TypeId ... not allowed. ...") that is not registered yet ("There is already
    // a TypeAdapter for typeId ..."). An internal registration replaces silently.
    void registerAdapter(std::shared_ptr<const TypeAdapter> adapter, bool internal = false);
    // DateTimeWithTimezoneAdapter (18), DateTimeAdapter (16), BigIntAdapter (17),
    // DurationAdapter (20), in this order.
    void registerDefaultAdapters();

    // Registration order; an adapter of the value's exact type wins at once, otherwise the first
    // that accepts the value as an instance.
    const ResolvedAdapter *findAdapterForValue(const Value &value) const;
    const ResolvedAdapter *findAdapterForTypeId(int resolvedTypeId) const;
    // Whether an adapter with this declared id is registered.
    bool isAdapterRegistered(int typeId, bool internal = false) const;

    static int calculateTypeId(int typeId, bool internal);

    const std::vector<ResolvedAdapter> &adapters() const noexcept { return m_adapters; }
    void resetAdapters();

private:
    std::vector<ResolvedAdapter> m_adapters;
    std::unordered_map<int, std::size_t> m_byTypeId;
};

} // namespace vessa
