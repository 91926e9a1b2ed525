/*
 * Turns a list of points into a triangle mesh for a thick line: a quad per segment, a fan at both
 * ends and a wedge at the corners. CopyPoints fills the point list, and BuildLine clears the mesh
 * and walks that list once, carrying the last segment's direction and end corners forward to join
 * the next. PopulateCircle draws the end caps and, through FillGap, the round joins.
 */
#include "game/framework/detail/LineGraphicBase.h"

#include <cmath>

#include "engine/ui/UiMesh.h"
#include "game/framework/Vector2Extension.h"

namespace line_detail {
namespace {

// Lengths up to 1e-5 give the zero vector instead of a division by almost nothing; (3, 4) gives
// (0.6, 0.8).
engine::Vector2 Normalised(engine::Vector2 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m > 1e-5f ? v / m : engine::Vector2{};
}

// Vertex colours are stored as 8-bit channels.
engine::Color Quantised(const engine::Color& c) {
    // Clamps, then snaps to a step of 1/255: 0.5 becomes 127.5, rounds to 128 and returns as about
    // 0.502.
    auto q = [](float v) { return std::round(engine::Mathf::Clamp01(v) * 255.0f) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace

// Only neighbours are compared, so A, A, B, A keeps A, B, A. The argument must not be linePoints
// itself, which is emptied first.
void LineGraphicBase::CopyPoints(const std::vector<engine::Vector2>& newPoints) {
    linePoints.clear();
    for (std::size_t i = 0; i < newPoints.size(); ++i)
        if (i == 0 || !(newPoints[i] == newPoints[i - 1])) linePoints.push_back(newPoints[i]);
}

void LineGraphicBase::PopulateCircle(engine::UiMesh& mesh, engine::Vector2 centre, engine::Vector2 direction,
                                     float angle) const {
    if (lineRoundness <= 0) return;
    const engine::Color colour = Quantised(GetColor());
    const engine::Vector2 s = Normalised(Vector2Extension::Rotate(direction, angle / 2.0f));
    const float step = angle / static_cast<float>(lineRoundness);
    engine::Vector2 cur = s;
    for (int k = 1; k <= lineRoundness; ++k) {
        // Each rim point is rotated from the start direction, not from the previous point, so
        // rounding errors don't add up. With 180 degrees and a roundness of 4 the step is 45, and
        // the rim lies at +90, +45, 0, -45 and -90 from the middle.
        const engine::Vector2 next = Normalised(Vector2Extension::Rotate(s, -static_cast<float>(k) * step));
        const auto v0 = mesh.AddVertex(centre + cur * thickness, colour);
        const auto v1 = mesh.AddVertex(centre + next * thickness, colour);
        const auto v2 = mesh.AddVertex(centre, colour);
        mesh.AddTriangle(v0, v1, v2);
        cur = next;
    }
}

void LineGraphicBase::FillGap(engine::UiMesh& mesh, engine::Vector2 point1, engine::Vector2 point2,
                              engine::Vector2 pivot, float angle) const {
    // The midpoint seen from the pivot gives the middle direction of the wedge; its length doesn't
    // matter, as PopulateCircle normalises.
    PopulateCircle(mesh, pivot, (point1 + point2) * 0.5f - pivot, angle);
}

void LineGraphicBase::BuildLine(engine::UiMesh& mesh, bool triangleJoins) const {
    mesh.Clear();
    const std::size_t n = linePoints.size();
    if (n < 2) return;
    const engine::Color colour = Quantised(GetColor());
    // Points from the second point back to the first, so the half circle faces away from the line.
    PopulateCircle(mesh, linePoints[0], linePoints[0] - linePoints[1], 180.0f);
    engine::Vector2 prevDir, prevMinus, prevPlus;
    for (std::size_t i = 1; i < n; ++i) {
        const engine::Vector2 p = linePoints[i - 1];
        const engine::Vector2 q = linePoints[i];
        // LinePoints() hands out the list for editing, so equal neighbours can occur despite
        // CopyPoints. Skipping them leaves the previous direction and corners in place for the
        // next join.
        if (q == p) continue;
        const engine::Vector2 d = Normalised(q - p);
        const engine::Vector2 o = Normalised(Vector2Extension::Rotate(d, -90.0f)) * thickness;
        // With p = (0, 0), q = (10, 0) and o = (0, -2), the corners are (0, 2), (10, 2), (10, -2)
        // and (0, -2): a full width of 4 for a thickness of 2.
        const engine::Vector2 e0 = p - o, e1 = q - o, e2 = q + o, e3 = p + o;
        const auto i0 = mesh.AddVertex(e0, colour);
        const auto i1 = mesh.AddVertex(e1, colour);
        const auto i2 = mesh.AddVertex(e2, colour);
        const auto i3 = mesh.AddVertex(e3, colour);
        mesh.AddTriangle(i0, i1, i2);
        mesh.AddTriangle(i2, i3, i0);
        if (i >= 2) {
            const float cross = prevDir.x * d.y - prevDir.y * d.x;
            const float dot = prevDir.x * d.x + prevDir.y * d.y;
            // Signed angle between the segments, in radians: from (1, 0) to (0, 1) the cross
            // product is 1 and the dot product 0, giving about 1.5708, or 90 degrees after the
            // factor below. The sign picks the side with the gap, and a straight run needs no
            // join.
            const float turn = std::atan2(cross, dot);
            if (turn > 0.0f) {
                if (triangleJoins) {
                    mesh.AddTriangle(mesh.AddVertex(e3, colour), mesh.AddVertex(prevPlus, colour),
                                     mesh.AddVertex(p, colour));
                } else {
                    FillGap(mesh, prevPlus, e3, p, turn * 57.29578f);
                }
            } else if (turn < 0.0f) {
                if (triangleJoins) {
                    // The corner order mirrors the branch above, so both kinds of triangle wind
                    // the same way.
                    mesh.AddTriangle(mesh.AddVertex(prevMinus, colour), mesh.AddVertex(e0, colour),
                                     mesh.AddVertex(p, colour));
                } else {
                    FillGap(mesh, e0, prevMinus, p, turn * 57.29578f);
                }
            }
        }
        prevDir = d;
        prevMinus = e1;
        prevPlus = e2;
    }
    PopulateCircle(mesh, linePoints[n - 1], linePoints[n - 1] - linePoints[n - 2], 180.0f);
}

}  // namespace line_detail
