#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Process-wide registry of the application's singleton services, keyed by type.
// Services are registered once at start-up, in a fixed order, and looked up by
// screens and widgets; nothing else constructs them.
class ServiceLocator
{
public:
    template<class T> void registerSingleton(std::shared_ptr<T> instance)
    {
        const std::type_index key(typeid(T));
        if (m_services.contains(key))
            throw std::logic_error(std::string("Service already registered: ") + typeid(T).name());
        m_services.emplace(key, std::move(instance));
        m_order.push_back(key);
    }

    template<class T> T &get() const
    {
        const auto it = m_services.find(std::type_index(typeid(T)));
        if (it == m_services.end())
            throw std::logic_error(std::string("Service not registered: ") + typeid(T).name());
        return *static_cast<T *>(it->second.get());
    }

    template<class T> std::shared_ptr<T> shared() const
    {
        const auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    template<class T> bool isRegistered() const
    {
        return m_services.contains(std::type_index(typeid(T)));
    }

    // Types in the order they were registered.
    const std::vector<std::type_index> &registrationOrder() const { return m_order; }

    // Destroys the services, last registered first. Called before the application object goes.
    void reset();

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
    std::vector<std::type_index> m_order;
};

extern ServiceLocator serviceLocator;
