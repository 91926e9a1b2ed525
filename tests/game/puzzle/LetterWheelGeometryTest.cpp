/*
 * Checks the wheel's pure geometry without any scene: placing letters on a circle, reading them
 * back clockwise, shuffling them, picking them by distance and building the traced line.
 * CirclePositions supplies the input for most checks, so its convention carries through the
 * others: index 0 is the top, y points up and the indices run counter-clockwise. Shuffling takes
 * its random source as a function, which lets a test script the draws or count them.
 */
#include "game/puzzle/LetterWheelGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace Glyphor {
namespace {

namespace G = LetterWheelGeometry;
using engine::Vector2;

// A size mismatch leaves this helper before the loop can index past the shorter list, but the
// calling test carries on after it.
void ExpectNear(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

TEST(LetterWheelGeometry, CircleStartsAtTheTopAndRunsCounterClockwise) {
    EXPECT_FLOAT_EQ(G::Radius(600, 400), 200.0f);
    EXPECT_FLOAT_EQ(G::Radius(300, 500), 150.0f);
    struct Case {
        int n;
        std::vector<Vector2> expected;
    };
    // With n = 6 the step is 60 degrees, so the second point is (-100 sin 60, 100 cos 60) =
    // (-86.603, 50), to the left of the top.
    const Case cases[] = {
        {0, {}},
        {1, {{0, 100}}},
        {2, {{0, 100}, {0, -100}}},
        {4, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
        {6, {{0, 100}, {-86.603f, 50}, {-86.603f, -50}, {0, -100}, {86.603f, -50}, {86.603f, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ExpectNear(G::CirclePositions(c.n, 100), c.expected);
    }
}

TEST(LetterWheelGeometry, OrderByDistanceReadsAnyShuffledCircleClockwiseFromTheTop) {
    std::mt19937 rng(7);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const std::vector<Vector2> circle = G::CirclePositions(n, 250);
        // Clockwise is the counter-clockwise circle read backwards after its top point.
        std::vector<Vector2> clockwise{circle[0]};
        // For n = 4 this visits indices 3, 2, 1 after the top, giving top, right, bottom, left.
        for (int i = n - 1; i >= 1; --i) clockwise.push_back(circle[static_cast<std::size_t>(i)]);
        std::vector<Vector2> shuffled = circle;
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        ExpectNear(G::OrderByDistance(shuffled), clockwise);
    }
    EXPECT_TRUE(G::OrderByDistance({}).empty());
}

TEST(LetterWheelGeometry, ShuffleAlwaysMovesTheFirstLetterAndKeepsEveryPosition) {
    const std::vector<Vector2> circle = G::CirclePositions(4, 100);
    // A draw that always gives the lowest value swaps nothing; the guard then moves position 0.
    int draws = 0;
    const G::DrawInt lowest = [&](int min, int) {
        ++draws;
        return min;
    };
    // (500, 500) matches none of the positions, so the guard stays out and the result shows the
    // draws alone.
    ExpectNear(G::ShufflePositions(circle, {500, 500}, lowest), circle);
    EXPECT_EQ(draws, 80);
    ExpectNear(G::ShufflePositions(circle, circle[0], lowest), {circle[1], circle[0], circle[2], circle[3]});
    draws = 0;
    // A lone position has nowhere else to go: it is returned even though it equals the one to
    // avoid, and no number is drawn.
    ExpectNear(G::ShufflePositions(G::CirclePositions(1, 100), {0, 100}, lowest), {{0, 100}});
    EXPECT_EQ(draws, 0);

    std::mt19937 rng(11);
    const G::DrawInt uniform = [&](int min, int maxExclusive) {
        // DrawInt excludes its upper bound while uniform_int_distribution includes it, hence the
        // minus one.
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng);
    };
    for (int n = 2; n <= 7; ++n) {
        const std::vector<Vector2> positions = G::CirclePositions(n, 100);
        for (int round = 0; round < 50; ++round) {
            // The remainder makes each position in turn the one that the first letter must leave.
            const Vector2 first = positions[static_cast<std::size_t>(round % n)];
            const std::vector<Vector2> out = G::ShufflePositions(positions, first, uniform);
            ASSERT_EQ(out.size(), positions.size());
            EXPECT_GE(Vector2::Distance(out[0], first), 1.0f) << n;
            // Equal sizes plus exactly one match for each input point prove a permutation, with
            // nothing lost or doubled.
            for (const Vector2& p : positions)
                EXPECT_EQ(std::count_if(out.begin(), out.end(),
                                        [&](const Vector2& q) { return Vector2::Distance(p, q) < 1e-4f; }),
                          1);
        }
    }
}

TEST(LetterWheelGeometry, APointPicksTheUnselectedLettersWithinTheRadiusInWheelOrder) {
    const std::vector<Vector2> letters = G::CirclePositions(4, 100);  // top, left, bottom, right
    struct Case {
        Vector2 point;
        float radius;
        std::vector<bool> selected;
        std::vector<int> expected;
    };
    // From (-50, 50) the top and left letters are both about 70.7 away, so radius 60 finds neither
    // and 75 finds both. An empty selected list counts as nothing selected.
    const Case cases[] = {
        {{0, 100}, 60, {}, {0}},         {{0, 40}, 60, {}, {0}},  // exactly on the radius
        {{0, 39}, 60, {}, {}},           {{-50, 50}, 60, {}, {}},
        {{-50, 50}, 75, {}, {0, 1}},     {{-50, 50}, 75, {true, false, false, false}, {1}},
        {{0, 0}, 101, {}, {0, 1, 2, 3}}, {{0, 0}, 101, {false, true, false, true}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " r" << c.radius);
        EXPECT_EQ(G::LettersPickedAt(letters, c.selected, c.point, c.radius), c.expected);
    }
}

TEST(LetterWheelGeometry, TheLineRunsOnToThePointerOnlyBeyondTheRadius) {
    struct Case {
        std::vector<Vector2> selected;
        Vector2 pointer;
        std::vector<Vector2> expected;
    };
    // The distance is measured from the last selected letter. In the final case the pointer lies
    // on the first letter but about 141 from the last, so it is still appended.
    const Case cases[] = {
        {{}, {300, 300}, {}},
        {{{0, 100}}, {0, 60}, {{0, 100}}},
        {{{0, 100}}, {0, 40}, {{0, 100}}},  // exactly on the radius
        {{{0, 100}}, {0, 39}, {{0, 100}, {0, 39}}},
        {{{0, 100}, {-100, 0}}, {0, 100}, {{0, 100}, {-100, 0}, {0, 100}}},
    };
    for (const Case& c : cases) ExpectNear(G::LinePoints(c.selected, c.pointer, 60), c.expected);
}

}  // namespace
}  // namespace Glyphor
