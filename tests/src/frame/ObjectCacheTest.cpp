/*
 * Checks that the cache fills an entry through its getter once, treats a stored null as an entry,
 * and can be overwritten and emptied.
 */
#include "src/frame/ObjectCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace mx {
namespace {

TEST(ObjectCache, GetterRunsOnceAndNullIsCached) {
    ObjectCache<std::shared_ptr<int>> cache;
    int calls = 0;
    auto nullGetter = [&]() -> std::shared_ptr<int> {
        ++calls;
        return nullptr;
    };
    EXPECT_EQ(cache.Get("a", nullGetter), nullptr);
    EXPECT_EQ(cache.Get("a", nullGetter), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.Get("b"), nullptr);  // absent without getter: nothing cached
    auto value = std::make_shared<int>(5);
    // The getter runs because the lookup above left no entry behind.
    EXPECT_EQ(cache.Get("b", [&] { return value; }), value);
    // Add replaces an existing entry.
    cache.Add("b", std::make_shared<int>(6));
    EXPECT_EQ(*cache.Get("b"), 6);
    cache.Clear();
    EXPECT_EQ(cache.Get("b"), nullptr);
}

}  // namespace
}  // namespace mx
