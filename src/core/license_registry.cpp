/*
 * Keeps one process-wide list of collector callbacks. collect runs each one in the order it was
 * added and concatenates the entries; clear empties the list.
 */
#include "core/license_registry.h"

namespace {
QList<LicenseRegistry::Collector> &collectors()
{
    static QList<LicenseRegistry::Collector> list;
    return list;
}
} // namespace

void LicenseRegistry::addLicense(Collector collector)
{
    collectors().append(std::move(collector));
}

QList<LicenseEntry> LicenseRegistry::collect()
{
    QList<LicenseEntry> out;
    for (const Collector &collector : collectors())
        out += collector();
    return out;
}

void LicenseRegistry::clear()
{
    collectors().clear();
}
