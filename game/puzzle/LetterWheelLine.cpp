/*
 * Turns the selection points into one mesh, a separate four-corner quad per segment, rebuilt whole
 * on each SetPoints call.
 */
#include "game/puzzle/LetterWheelLine.h"

#include <cstdint>

namespace Glyphor {

void LetterWheelLine::SetPoints(std::vector<engine::Vector2> points) {
    linePoints = std::move(points);
    std::vector<engine::Vector2> vertices;
    std::vector<std::uint32_t> triangles;
    for (std::size_t i = 1; i < linePoints.size(); ++i) {
        const engine::Vector2 a = linePoints[i - 1];
        const engine::Vector2 b = linePoints[i];
        const engine::Vector2 d = b - a;
        const float length = d.magnitude();
        // Repeated points have no direction, and dividing by their zero length would break the
        // quad.
        if (length <= 0.0f) continue;
        // Sideways offset of half the width: for d = (30, 40) and thickness 10, n = (-8, 6).
        const engine::Vector2 n{-d.y / length * thickness, d.x / length * thickness};
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a - n, a + n, b + n, b - n});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SetMesh(std::move(vertices), {}, std::move(triangles));
}

}  // namespace Glyphor
