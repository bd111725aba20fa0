/*
 * Checks ServiceLocator's lifecycle. Singletons are looked up by type and their registration order
 * is recorded. Registering a type twice throws, and after reset a type is unregistered and get
 * throws.
 */
#include "core/service_locator.h"

#include <gtest/gtest.h>

namespace {
struct First
{
    int value = 1;
};
struct Second
{
    explicit Second(First &f)
        : first(f)
    { }
    First &first;
};
} // namespace

TEST(ServiceLocator, RegistersSingletonsByTypeInOrder)
{
    ServiceLocator locator;
    locator.registerSingleton<First>(std::make_shared<First>());
    // Second is built from the already registered First, so registration order follows dependency
    // order.
    locator.registerSingleton<Second>(std::make_shared<Second>(locator.get<First>()));
    EXPECT_EQ(&locator.get<Second>().first, &locator.get<First>());
    EXPECT_EQ(locator.registrationOrder(),
              (std::vector<std::type_index> {typeid(First), typeid(Second)}));
    EXPECT_THROW(locator.registerSingleton<First>(std::make_shared<First>()), std::logic_error);
    locator.reset();
    EXPECT_FALSE(locator.isRegistered<First>());
    EXPECT_THROW(locator.get<First>(), std::logic_error);
}
