/*
 * Measures a path into a table of cumulative lengths, then uses the table to turn a fraction of
 * the total length into a segment and a position on it. The constructor fills the table through
 * OnSegment and Evaluate reads points through it too, so both follow the same curve.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : type_(type), resolution_(type == PathType::Linear ? 1 : std::clamp(resolution, 1, 1000)) {
    for (const Vector3& p : points) {
        if (points_.empty() || !(points_.back() == p)) points_.push_back(p);
    }
    if (points_.size() < 2) return;
    const std::size_t segments = points_.size() - 1;
    // Three distinct points at resolution 10 give 2 * 10 + 1 = 21 entries, the first being 0.
    lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (std::size_t seg = 0; seg < segments; ++seg) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vector3 p = OnSegment(seg, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 TweenPath::OnSegment(std::size_t segment, float s) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, s);
    const Vector3& p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vector3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float fraction) const {
    if (points_.empty()) return {};
    const float total = Length();
    if (points_.size() < 2 || !(total > 0.0f)) return points_.front();
    // The negated test sends NaN to the first point as well.
    if (!(fraction > 0.0f)) return points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float wanted = fraction * total;
    // For a linear path with lengths 0, 2, 8, fraction 0.625 wants 5. The first entry beyond is k
    // = 2, so before is 1, within is (5 - 2) / 6 = 0.5 and sample is 1.5: halfway along segment 1.
    // The table starts at 0 and wanted is not negative, so k is at least 1.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    const std::size_t k = static_cast<std::size_t>(it - lengths_.begin());  // first sample beyond
    const std::size_t before = k - 1;
    const float span = lengths_[k] - lengths_[before];
    const float within = span > 0.0f ? (wanted - lengths_[before]) / span : 0.0f;
    const float sample = static_cast<float>(before) + within;
    const float perSegment = static_cast<float>(resolution_);
    std::size_t segment = static_cast<std::size_t>(sample / perSegment);
    // OnSegment reads the point after the segment, so rounding must not carry the index past the
    // last one.
    segment = std::min(segment, points_.size() - 2);
    const float s = (sample - static_cast<float>(segment) * perSegment) / perSegment;
    return OnSegment(segment, std::clamp(s, 0.0f, 1.0f));
}

}  // namespace engine
