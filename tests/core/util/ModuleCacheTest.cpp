// What a module keeps in a shared struct: never shared by two copies of the struct.

#include <utility>

#include <gtest/gtest.h>

#include "core/util/ModuleCache.h"

namespace mk {
namespace {

struct Kept {
    static inline int alive = 0;
    int value = 0;
    Kept() { ++alive; }
    ~Kept() { --alive; }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
};

TEST(ModuleCacheTest, ACopyStartsWithoutWhatTheOriginalKeepsAndAMoveTakesIt) {
    {
        ModuleCache<Kept> original;
        EXPECT_EQ(Kept::alive, 0); // made at the first use only
        original.Get().value = 5;
        EXPECT_EQ(&original.Get(), &original.Get());

        ModuleCache<Kept> copy = original;
        EXPECT_EQ(copy.Get().value, 0);
        copy.Get().value = 7;
        EXPECT_EQ(original.Get().value, 5);

        original = copy; // the assigned one starts anew too
        EXPECT_EQ(original.Get().value, 0);
        EXPECT_EQ(copy.Get().value, 7);
        original = original;
        EXPECT_EQ(original.Get().value, 0);

        ModuleCache<Kept> moved = std::move(copy);
        EXPECT_EQ(moved.Get().value, 7);
        EXPECT_EQ(Kept::alive, 2);
    }
    EXPECT_EQ(Kept::alive, 0);
}

} // namespace
} // namespace mk
