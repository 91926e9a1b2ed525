/*
 * Checks that ContextState keeps one value per type for each Engine and follows whichever engine
 * is current. Creating an Engine makes it current, and destroying one runs its states' destructors
 * with that engine current for the while.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"

namespace {

struct Counter {
    int value = 0;
};

// Global because destructors take no arguments. It must point to a live journal whenever Older or
// Newer is destroyed.
std::vector<std::string>* g_destroyed = nullptr;

struct Older {
    ~Older() { g_destroyed->push_back("older"); }
};
struct Newer {
    ~Newer() {
        // A state may still reach its context's other states while it goes.
        engine::ContextState<Counter>().value = -1;
        g_destroyed->push_back("newer");
    }
};

TEST(ContextStateTest, EachContextHoldsItsOwnValueMadeOnFirstUse) {
    engine::Engine a;
    engine::ContextState<Counter>().value = 3;
    {
        engine::Engine b;
        EXPECT_EQ(engine::ContextState<Counter>().value, 0);
        engine::ContextState<Counter>().value = 7;
        a.MakeCurrent();
        EXPECT_EQ(engine::ContextState<Counter>().value, 3);
        b.MakeCurrent();
        EXPECT_EQ(engine::ContextState<Counter>().value, 7);
    }
    // The inner engine was current when it was destroyed, and the outer one has taken over again.
    EXPECT_EQ(engine::ContextState<Counter>().value, 3);
    EXPECT_EQ(&engine::ContextState<Counter>(), &engine::ContextState<Counter>());
}

TEST(ContextStateTest, StatesGoNewestFirstWithTheirContextCurrent) {
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    auto a = std::make_unique<engine::Engine>();
    engine::ContextState<Older>();
    engine::ContextState<Counter>();
    // Made after Counter and so destroyed before it, which is why its destructor can still write
    // there.
    engine::ContextState<Newer>();
    engine::Engine other;
    engine::ContextState<Counter>().value = 5;
    // a goes while other is current: a's states must reach a's values, never other's.
    a.reset();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"newer", "older"}));
    EXPECT_EQ(&engine::Engine::Current(), &other);
    // Still 5, not -1: Newer's write went to the dying engine's own Counter.
    EXPECT_EQ(engine::ContextState<Counter>().value, 5);
    g_destroyed = nullptr;
}

TEST(ContextStateTest, NoContextIsAnError) {
    // Needs no Engine to be alive at this point, so an engine leaked by another test would break
    // it.
    EXPECT_THROW(engine::ContextState<Counter>(), std::logic_error);
}

}  // namespace
