/*
 * Places letters on a circle, shuffles or orders points, and tests letters against a pointer. The
 * functions keep no state: points come in as arguments, results go back as new lists, and
 * randomness comes from the caller's `draw`. Given the same `pickRadius`, LettersPickedAt and
 * LinePoints agree on the edge: a pointer close enough to pick a letter adds no line segment
 * beyond it.
 */
#include "game/puzzle/LetterWheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Glyphor::LetterWheelGeometry {

float Radius(float width, float height) {
    return std::min(width, height) * 0.5f;
}

// With n = 4 and radius 100 the points are (0, 100), (-100, 0), (0, -100) and (100, 0), give or
// take rounding. An n of 0 or less gives an empty list without reaching the division.
std::vector<engine::Vector2> CirclePositions(int n, float radius) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float radians = (360.0f / static_cast<float>(n) * static_cast<float>(i)) * 0.017453292f;
        engine::Vector2 p{-std::sin(radians), std::cos(radians)};
        const float m = p.magnitude();
        if (m > 0.0f) p = p * (1.0f / m);
        out.push_back(p * radius);
    }
    return out;
}

std::vector<engine::Vector2> ShufflePositions(std::vector<engine::Vector2> positions,
                                              engine::Vector2 firstLetterAt, const DrawInt& draw) {
    const int n = static_cast<int>(positions.size());
    if (n <= 1) return positions;
    for (int k = 0; k < 10 * n; ++k) {
        const int a = draw(0, n);
        const int b = draw(0, n);
        std::swap(positions[static_cast<std::size_t>(a)], positions[static_cast<std::size_t>(b)]);
    }
    // The random swaps may leave the first position where it started. Here n is at least 2, so
    // draw(1, n) has an index to return and cannot pick 0, which would undo the move.
    if (engine::Vector2::Distance(positions[0], firstLetterAt) < 1.0f)
        std::swap(positions[0], positions[static_cast<std::size_t>(draw(1, n))]);
    return positions;
}

float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    const float product = (from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y);
    if (product < 1e-30f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = std::clamp(engine::Vector2::Dot(from, to) / std::sqrt(product), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // acos gives no direction, so the sign comes from the cross product: (1, 0) to (0, 1) is 90,
    // the reverse is -90. Opposite vectors have a cross of 0 and give 180.
    const float cross = from.x * to.y - from.y * to.x;
    return cross < 0.0f ? -angle : angle;
}

std::vector<engine::Vector2> OrderByDistance(std::vector<engine::Vector2> points) {
    std::vector<engine::Vector2> ordered;
    if (points.empty()) return ordered;
    std::size_t top = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].y > points[top].y) top = i;
    ordered.push_back(points[top]);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(top));
    if (points.empty()) return ordered;

    const engine::Vector2 start = ordered.front();
    std::size_t second = 0;
    // Angles are measured from straight left, so the largest belongs to the point furthest round
    // to the right. From (0, 100), the points (-100, 0), (0, -100) and (100, 0) give 45, 90 and
    // 135, and (100, 0) comes second.
    float best = SignedAngle({-1.0f, 0.0f}, points[0] - start);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float angle = SignedAngle({-1.0f, 0.0f}, points[i] - start);
        if (angle > best) {
            best = angle;
            second = i;
        }
    }
    ordered.push_back(points[second]);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(second));

    while (!points.empty()) {
        const engine::Vector2 last = ordered.back();
        std::size_t nearest = 0;
        float bestDistance = engine::Vector2::Distance(last, points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float d = engine::Vector2::Distance(last, points[i]);
            if (d < bestDistance) {
                bestDistance = d;
                nearest = i;
            }
        }
        ordered.push_back(points[nearest]);
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    return ordered;
}

bool IsPicked(engine::Vector2 letter, engine::Vector2 point, float pickRadius) {
    return engine::Vector2::Distance(letter, point) <= pickRadius;
}

std::vector<int> LettersPickedAt(const std::vector<engine::Vector2>& letters,
                                 const std::vector<bool>& alreadySelected, engine::Vector2 point,
                                 float pickRadius) {
    std::vector<int> picked;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A selection list shorter than `letters` counts the remaining letters as unselected.
        if (i < alreadySelected.size() && alreadySelected[i]) continue;
        if (IsPicked(letters[i], point, pickRadius)) picked.push_back(static_cast<int>(i));
    }
    return picked;
}

std::vector<engine::Vector2> LinePoints(std::vector<engine::Vector2> selected, engine::Vector2 pointer,
                                        float pickRadius) {
    if (!selected.empty() && engine::Vector2::Distance(selected.back(), pointer) > pickRadius)
        selected.push_back(pointer);
    return selected;
}

}  // namespace Glyphor::LetterWheelGeometry
