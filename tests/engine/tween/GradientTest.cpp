/*
 * Checks that a gradient blends its colour keys and its alpha keys as two independent tracks,
 * holding the first colour before its key and clamping the time to 1.
 */
#include "engine/tween/Gradient.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;

void ExpectColor(const Color& c, const Color& expected) {
    EXPECT_NEAR(c.r, expected.r, 1e-5f);
    EXPECT_NEAR(c.g, expected.g, 1e-5f);
    EXPECT_NEAR(c.b, expected.b, 1e-5f);
    EXPECT_NEAR(c.a, expected.a, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::white());

    // Keys out of order; colour keys' own alpha is ignored.
    const Gradient g({{Color(0, 0, 1, 0.2f), 1.0f}, {Color(1, 0, 0), 0.25f}, {Color(0, 1, 0), 0.75f}},
                     {{1.0f, 0.0f}, {0.0f, 0.5f}});
    ExpectColor(g.Evaluate(0.0f), Color(1, 0, 0, 1));  // before the first colour key
    // Halfway between red at 0.25 and green at 0.75 gives 0.5 of both, while the alpha track has
    // just reached its 0 key.
    ExpectColor(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0, 0));
    ExpectColor(g.Evaluate(0.875f), Color(0, 0.5f, 0.5f, 0));
    ExpectColor(g.Evaluate(0.25f), Color(1, 0, 0, 0.5f));
    ExpectColor(g.Evaluate(7.0f), Color(0, 0, 1, 0));  // clamped to 1
}

}  // namespace
