/*
 * Defines the single registry and releases services newest registration first.
 */
#include "core/service_locator.h"

ServiceLocator serviceLocator;

void ServiceLocator::reset()
{
    while (!m_order.empty()) {
        m_services.erase(m_order.back());
        m_order.pop_back();
    }
    m_services.clear();
}
