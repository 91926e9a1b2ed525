/*
 * Builds image meshes with BuildImageMesh and checks their triangle area, along with the position
 * and texture coordinates of a few vertices. Each test starts from Base(), a 200 x 100 rect
 * centred on the origin with an area of 20000, changes the fields it is about and reads the mesh
 * back.
 */
#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Sums half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a mesh that covers itself comes out too
// large. Comparing i + 2 with the size avoids unsigned wraparound, so an empty mesh gives 0.
float Area(const UiMesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[m.indices[i]].position;
        const Vector2 b = m.vertices[m.indices[i + 1]].position;
        const Vector2 c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

ImageGeometry Base() {
    ImageGeometry g;
    g.rect = {-100, -50, 100, 50};  // 200 x 100
    return g;
}

TEST(ImageGeometry, FilledAreaFollowsTheAmount) {
    // The expected area is 20000 times the amount held to 0 .. 1, so 1.7 still gives 20000. A
    // radial eighth gives 2500: the sweep reaches a corner after an eighth although the rect is
    // not square, which a true 45 degree ray would not.
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, 5000},  {FillMethod::Vertical, 1, true, 0.5f, 10000},
        {FillMethod::Radial360, 0, true, 0.25f, 5000},   {FillMethod::Radial360, 2, false, 0.5f, 10000},
        {FillMethod::Radial360, 3, true, 1.0f, 20000},   {FillMethod::Radial360, 1, true, 0.125f, 2500},
        {FillMethod::Horizontal, 0, true, 0.0f, 0},      {FillMethod::Radial360, 0, true, 1.7f, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
        ImageGeometry g = Base();
        g.type = ImageType::Filled;
        g.fillMethod = c.method;
        g.fillOrigin = c.origin;
        g.fillClockwise = c.clockwise;
        g.fillAmount = c.amount;
        UiMesh m;
        BuildImageMesh(g, m);
        EXPECT_NEAR(Area(m), c.area, 1.0f);
    }
}

TEST(ImageGeometry, RadialQuarterFromBottomClockwiseCoversTheLowerLeft) {
    ImageGeometry g = Base();
    g.type = ImageType::Filled;
    g.fillMethod = FillMethod::Radial360;
    g.fillAmount = 0.25f;
    UiMesh m;
    BuildImageMesh(g, m);
    for (const DrawVertex& v : m.vertices) {
        EXPECT_LE(v.position.x, 0.001f);
        EXPECT_LE(v.position.y, 0.001f);
    }
    const DrawVertex& corner = m.vertices[2];  // hub, bottom edge start, lower-left corner
    // A uv of 0, 0 here shows that the fill cuts the sprite instead of squeezing it into the
    // quarter.
    EXPECT_NEAR(corner.uv.x, 0, 1e-5);
    EXPECT_NEAR(corner.uv.y, 0, 1e-5);
}

TEST(ImageGeometry, SlicedKeepsBordersAndRoundedCornersCutTheArea) {
    ImageGeometry g = Base();
    g.type = ImageType::Sliced;
    g.border = {10, 10, 10, 10};
    g.uvBorder = {0.25f, 0.25f, 0.25f, 0.25f};
    UiMesh m;
    BuildImageMesh(g, m);
    // Three by three quads of two triangles each.
    EXPECT_EQ(m.TriangleCount(), 18u);
    EXPECT_NEAR(Area(m), 20000, 0.5f);
    // The lower-left corner quad maps the sprite's corner: 10 units, a quarter of the texture.
    EXPECT_FLOAT_EQ(m.vertices[2].position.x, -90);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.25f);

    g.border = {150, 0, 150, 0};  // wider than the rect: shrinks in proportion
    // The side borders ask for 300 of 200 units, so each becomes 100 and the middle column has no
    // width. The mesh is reused, so an area of 20000 also shows that the builder replaces the old
    // contents.
    BuildImageMesh(g, m);
    EXPECT_NEAR(Area(m), 20000, 0.5f);

    ImageGeometry r = Base();
    r.cornerRadius = 20;
    r.cornerSegments = 16;
    BuildImageMesh(r, m);
    // 1600 - 1256.6 = 343.4. The arcs are 16 straight segments per corner, which cut off about 2
    // units more; the tolerance of 5 covers that.
    const float cut = 4 * 400 - 3.14159265f * 400;  // four corner squares minus a full circle
    EXPECT_NEAR(Area(m), 20000 - cut, 5.0f);
}

}  // namespace
}  // namespace engine
