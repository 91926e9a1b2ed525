#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

/// Where the wheel's letters stand and which ones a point picks, in the wheel's local space.
/// Plain values only, so the rules can be checked without a canvas.
namespace Glyphor::LetterWheelGeometry {

/// Uniform integer in [min, maxExclusive).
using DrawInt = std::function<int(int min, int maxExclusive)>;

/// Half the smaller side of the wheel's rect.
float Radius(float width, float height);
/// n points on the circle, the first at the top, then counter-clockwise.
std::vector<engine::Vector2> CirclePositions(int n, float radius);
/// `circle` shuffled by 10 x n swaps; the first position then never stays within 1 unit of
/// `firstLetterAt`, so a shuffle always moves the first letter. One point or none: unchanged.
std::vector<engine::Vector2> ShufflePositions(std::vector<engine::Vector2> circle,
                                              engine::Vector2 firstLetterAt, const DrawInt& draw);
/// Degrees from `from` to `to`, counter-clockwise positive; 0 for a near-zero vector.
float SignedAngle(engine::Vector2 from, engine::Vector2 to);
/// The top point, its clockwise neighbour, then nearest neighbours: clockwise on a circle.
std::vector<engine::Vector2> OrderByDistance(std::vector<engine::Vector2> points);
/// Whether a letter at `letter` is picked by the pointer at `point`.
bool IsPicked(engine::Vector2 letter, engine::Vector2 point, float pickRadius);
/// Indices of the letters the point picks, in wheel order, skipping those already selected.
std::vector<int> LettersPickedAt(const std::vector<engine::Vector2>& letters,
                                 const std::vector<bool>& alreadySelected, engine::Vector2 point,
                                 float pickRadius);
/// The line through the selected letters, run on to `pointer` once it leaves the last one's radius.
std::vector<engine::Vector2> LinePoints(std::vector<engine::Vector2> selected, engine::Vector2 pointer,
                                        float pickRadius);

}  // namespace Glyphor::LetterWheelGeometry
