/*
 * Feeds point lists to the two UILine classes and checks the mesh they build, mostly by triangle
 * count. SetPoints drops repeated points, resamples when smoothing is on and rebuilds the mesh;
 * points edited in place need LinePointsUpdated. Counts add up from segments, end caps and corner
 * joins, so a wrong total points to one of these parts.
 */
#include "game/framework/zentu/LineGraphic.h"
#include "game/framework/glyphor/LineGraphic.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

using engine::Vector2;

struct MeshCase {
    const char* name;
    std::vector<Vector2> points;
    int roundness;
    bool spline;
    // Points left after SetPoints, which can be fewer than were given.
    std::size_t pointsKept;
    std::size_t triangles;
};

TEST(LineGraphicTest, TriangleCountsByShape) {
    const int r = 4;
    // Each segment takes 2 triangles, each of the two caps r, and each real corner r more. A left
    // corner with r = 4 gives 2 * 2 + 2 * 4 + 4 = 16; three points in a line have no corner and
    // give 12. Zero roundness leaves the segments alone.
    const std::vector<MeshCase> cases = {
        {"duplicate dropped", {{0, 0}, {0, 0}, {10, 0}}, r, false, 2, 2 + 2 * r},
        {"two points", {{0, 0}, {10, 0}}, r, false, 2, 2 + 2 * r},
        {"collinear", {{0, 0}, {5, 0}, {10, 0}}, r, false, 3, 4 + 2 * r},
        {"left corner fan", {{0, 0}, {10, 0}, {10, 10}}, r, false, 3, 4 + 3 * r},
        {"right corner fan", {{0, 0}, {10, 0}, {10, -10}}, r, false, 3, 4 + 3 * r},
        {"no roundness", {{0, 0}, {10, 0}, {10, 10}}, 0, false, 3, 4},
        {"single point", {{3, 3}}, r, false, 1, 0},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestHost host;
        auto* go = engine::GameObject::Create("Line");
        go->AddComponent<engine::RectTransform>();
        auto* line = go->AddComponent<Glyphor::UILine>();
        line->thickness = 2.0f;
        line->lineRoundness = c.roundness;
        line->cubicSpline = c.spline;
        line->SetPoints(c.points);
        EXPECT_EQ(line->LinePoints().size(), c.pointsKept);
        EXPECT_EQ(line->Mesh().TriangleCount(), c.triangles);
    }
}

TEST(LineGraphicTest, SegmentEdgesLieThicknessFromTheCentreAndCapsAreHalfDiscs) {
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Line");
    go->AddComponent<engine::RectTransform>();
    auto* line = go->AddComponent<zentu::UILine>();
    line->thickness = 3.0f;
    line->lineRoundness = 6;
    line->SetColor({1, 0, 0, 1});
    line->SetPoints({{0, 0}, {10, 0}});
    const auto& mesh = line->Mesh();
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const auto& v : mesh.vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        EXPECT_EQ(v.color, (engine::Color{1, 0, 0, 1}));
    }
    EXPECT_NEAR(minY, -3.0f, 1e-4f);
    EXPECT_NEAR(maxY, 3.0f, 1e-4f);
    EXPECT_NEAR(minX, -3.0f, 1e-4f);  // the start cap reaches back by the radius
    EXPECT_NEAR(maxX, 13.0f, 1e-4f);
    // Edited in place: rebuilt only when told.
    line->LinePoints().push_back({10, 10});
    // Still the old mesh: 2 for the segment and 2 * 6 for the caps. The rebuild then adds 2 for
    // the new segment and 6 for its corner, 22 in all.
    EXPECT_EQ(line->Mesh().TriangleCount(), 2u + 12u);
    line->LinePointsUpdated();
    EXPECT_EQ(line->Mesh().TriangleCount(), 4u + 12u + 6u);
}

TEST(LineGraphicTest, SmoothingResamplesRaisesItsCountAndUsesTriangleJoins) {
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Line");
    go->AddComponent<engine::RectTransform>();
    auto* line = go->AddComponent<Glyphor::UILine>();
    line->thickness = 1.0f;
    line->lineRoundness = 0;
    line->cubicSpline = true;
    line->cubicSplinePoints = 5;
    std::vector<Vector2> seven;
    // A zig-zag with y going 0, 10, 0 and so on, ending at (60, 0).
    for (int i = 0; i < 7; ++i) seven.push_back({i * 10.0f, (i % 2) * 10.0f});
    line->SetPoints(seven);
    // Five samples could not represent seven points, so the setting itself is raised to 7.
    EXPECT_EQ(line->cubicSplinePoints, 7);
    ASSERT_EQ(line->LinePoints().size(), 7u);
    EXPECT_NEAR(line->LinePoints().front().x, 0.0f, 1e-4f);
    EXPECT_NEAR(line->LinePoints().back().x, 60.0f, 1e-2f);
    EXPECT_NEAR(line->LinePoints().back().y, 0.0f, 1e-2f);
    // Six segments, each corner one triangle (the zig-zag turns at all five inner points).
    EXPECT_EQ(line->Mesh().TriangleCount(), 12u + 5u);
    line->SetPoints({{0, 0}, {10, 0}, {20, 5}});
    // The raised setting stays for later calls, so three points also come out as seven.
    EXPECT_EQ(line->LinePoints().size(), 7u);
    // Fewer than three points: left as they are.
    line->SetPoints({{0, 0}, {10, 0}});
    EXPECT_EQ(line->LinePoints().size(), 2u);
}

}  // namespace
