/*
 * Maps each adapter's declared type id to a resolved id and keeps adapters in registration order,
 * with an index from resolved id to vector slot. Internal and external adapters are shifted into
 * separate resolved ranges, so a user id cannot take an engine id. Reading looks adapters up by
 * resolved id; writing looks them up by the value's runtime type, falling back to isInstance.
 */
#include "vessa/type_registry.h"

#include "vessa/default_adapters.h"
#include "vessa/vessa_error.h"

namespace vessa {

// External ids move past the reserved block, so 5 becomes 5 + kReservedTypeIds, while ids above
// kMaxTypeId - kReservedTypeIds shift by 96 instead. Out-of-range external ids throw here;
// internal ids are range checked by the caller.
int TypeRegistryImpl::calculateTypeId(int typeId, bool internal)
{
    if (internal) {
        // The engine's own adapters: ids below 32 are reserved for them, larger ids move up.
        return typeId < kReservedTypeIds ? typeId : typeId + 224;
    }
    if (typeId < 0 || typeId > kMaxExtendedExternalTypeId)
        throw VessaError(VessaError::Kind::InvalidTypeId,
                         "TypeId " + std::to_string(typeId)
                             + " not allowed. Type ids must be in the range 0 <= typeId <= "
                             + std::to_string(kMaxExtendedExternalTypeId) + ".");
    return typeId <= kMaxTypeId - kReservedTypeIds ? typeId + kReservedTypeIds : typeId + 96;
}

void TypeRegistryImpl::registerAdapter(std::shared_ptr<const TypeAdapter> adapter, bool internal)
{
    if (!adapter)
        throw VessaError(VessaError::Kind::InvalidArgument, "Cannot register a null adapter.");
    const int declared = adapter->typeId();
    const int resolved = calculateTypeId(declared, internal);
    if (internal && (resolved < 0 || resolved > kMaxExtendedTypeId))
        throw VessaError(VessaError::Kind::InvalidTypeId,
                         "TypeId " + std::to_string(declared) + " not allowed.");
    auto found = m_byTypeId.find(resolved);
    // Re-registering an internal id replaces the adapter in its existing slot, so the index stays
    // valid; an external duplicate throws before anything changes.
    if (found != m_byTypeId.end()) {
        if (!internal)
            throw VessaError(VessaError::Kind::DuplicateAdapter,
                             "There is already a TypeAdapter for typeId " + std::to_string(declared)
                                 + ".");
        m_adapters[found->second] = ResolvedAdapter {std::move(adapter), resolved};
        return;
    }
    m_byTypeId.emplace(resolved, m_adapters.size());
    m_adapters.push_back(ResolvedAdapter {std::move(adapter), resolved});
}

void TypeRegistryImpl::registerDefaultAdapters()
{
    registerAdapter(std::make_shared<const DateTimeWithTimezoneAdapter>(), true);
    registerAdapter(std::make_shared<const DateTimeAdapter>(), true);
    registerAdapter(std::make_shared<const BigIntAdapter>(), true);
    registerAdapter(std::make_shared<const DurationAdapter>(), true);
}

const ResolvedAdapter *TypeRegistryImpl::findAdapterForValue(const Value &value) const
{
    if (!value.isCustom())
        return nullptr;
    const std::type_index exact = value.customValue()->type();
    const ResolvedAdapter *instanceMatch = nullptr;
    // An exact type match returns at once. Otherwise the earliest registered adapter whose
    // isInstance accepts the value wins, so registration order decides among overlapping adapters.
    for (const auto &resolved : m_adapters) {
        if (resolved.adapter->valueType() == exact)
            return &resolved;
        if (!instanceMatch && resolved.adapter->isInstance(value))
            instanceMatch = &resolved;
    }
    return instanceMatch;
}

const ResolvedAdapter *TypeRegistryImpl::findAdapterForTypeId(int resolvedTypeId) const
{
    auto found = m_byTypeId.find(resolvedTypeId);
    // Takes a resolved id, not a declared one. The pointer points into the vector, and a later
    // registration that grows the vector invalidates it.
    return found == m_byTypeId.end() ? nullptr : &m_adapters[found->second];
}

bool TypeRegistryImpl::isAdapterRegistered(int typeId, bool internal) const
{
    return m_byTypeId.count(calculateTypeId(typeId, internal)) != 0;
}

void TypeRegistryImpl::resetAdapters()
{
    m_adapters.clear();
    m_byTypeId.clear();
}

} // namespace vessa
