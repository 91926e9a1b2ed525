/*
 * Checks that the engine links and reports version 0.1.0.
 */
#include <gtest/gtest.h>

namespace engine { const char* Version(); }

TEST(EngineSmoke, Links) { EXPECT_STREQ(engine::Version(), "0.1.0"); }
