/*
 * Provides the arithmetic for positions, rotations, colours and rectangles as small types passed
 * by value. Binary operators return new values, while the compound assignments change the left
 * operand in place and return it. The Lerp functions limit t through Mathf::Clamp01, and the
 * LerpUnclamped ones let it run past either end. Equality compares members exactly, so computed
 * floats are better compared with Mathf::Approximately. Rect keeps a corner and a size and derives
 * its far edges on demand.
 */
#pragma once

#include "engine/data/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// Small float helpers shared by the value types.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp(float v, float lo, float hi) {
    // The lower bound is applied first, so hi wins if the bounds are crossed: Clamp(5, 10, 0) goes
    // to 10 and then to 0. A NaN v fails both comparisons and comes out as NaN.
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Linear interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// With t outside [0, 1] this extrapolates: from 10 to 20, t = 1.5 gives 25, where Lerp stops at
// 20.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline float Round(float v) {
    // Flooring goes towards negative infinity, so diff is never negative, even for negative input:
    // -2.5 gives lower -3 and diff 0.5.
    const float lower = std::floor(v);
    const float diff = v - lower;
    if (diff > 0.5f) return lower + 1.0f;
    if (diff < 0.5f) return lower;
    // Only exact ties get here, apart from NaN, which stays NaN. fmod keeps the sign of lower, so
    // an odd negative gives -1; testing against 0 handles both signs, and -2.5 becomes -3 + 1 =
    // -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
/// As Round, as an int; NaN reads 0 and out-of-range values clamp.
inline int RoundToInt(float v) { return RoundHalfEvenToInt(v); }
/// True when the two values differ by less than a relative epsilon (or 1e-6 near zero).
inline bool Approximately(float a, float b) {
    // The tolerance is 1e-6 times the larger magnitude, but at least 1e-6, so it is absolute up to
    // magnitude 1 and grows beyond it. Around 1000 it is about 0.001, so 1000 and 1000.0005 match
    // while 1 and 1.0005 do not.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

/// 2D vector (UI positions, sizes, anchors).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which suits comparing lengths; compare it with a squared limit, as
    // (3, 4) gives 25 here and 5 from magnitude().
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero for a (near) zero vector.
    Vector2 normalized() const {
        float m = magnitude();
        // Dividing by a tiny length would blow up rounding noise, so lengths up to 1e-5 give zero:
        // (0.000003, 0.000004) has length 0.000005. Callers therefore can't assume the result has
        // length 1.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    // Multiplies component by component, which turns fractions into lengths: (0.5, 1) with (200,
    // 100) gives (100, 100).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not tested, so the caller must rule out zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
};
// A member operator can't have a float on its left, so this free function makes 2.0f * v work as
// well as v * 2.0f.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

/// 3D vector (transform positions, scales, Euler angles in degrees).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed wherever a Vector3 is expected, with z = 0. The way back through
    // xy() drops z, so only the trip starting from a Vector2 is lossless.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like a widening

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Uses the same 1e-5 cut-off as Vector2, with zero as the result below it.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The result is perpendicular to both inputs and depends on their order: (1, 0, 0) with
        // (0, 1, 0) gives (0, 0, 1), and swapping them gives (0, 0, -1). Parallel inputs give
        // zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

/// Unit quaternion rotation. Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starting w at 1 makes a default-constructed quaternion the identity rotation, which
    // identity() relies on.
    float w = 1.0f;

    static constexpr Quaternion identity() { return {}; }
    /// Rotation from Euler angles in degrees.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// Rotation of angleDeg degrees about a (not necessarily unit) axis.
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Negating the vector part inverts the rotation only for unit length, as there is no division
    // by the squared length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    // The order of the operands matters: (1, 0, 0, 0) * (0, 1, 0, 0) gives z = 1, and the reverse
    // gives z = -1.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector.
    Vector3 operator*(Vector3 v) const;
    // Compares components, not rotations: q and its negation turn vectors the same way but are
    // unequal here.
    constexpr bool operator==(const Quaternion&) const = default;
};

/// Linear RGBA colour with float channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // The default is opaque, so Color{} equals black() and not clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        // Alpha is blended like the other channels and does not weight them: red to clear() at t =
        // 0.5 gives (0.5, 0, 0, 0.5).
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; white leaves the other colour unchanged. Results
    // are not clamped.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// 8-bit RGBA colour.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Rounds each channel to the nearest 8-bit step, clamped to [0, 255].
    static Color32 FromColor(Color c) {
        // Clamping has to come before the cast, since a value above 255 would wrap in eight bits.
        // lround takes halves away from zero, so 0.5 becomes 127.5 and then 128.
        auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    // Dividing by 255 maps 255 to exactly 1, and FromColor turns the result back into the same
    // bytes.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

/// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // Corners (2, 3) and (10, 8) are stored as position (2, 3) and size (8, 5). Swapped
        // corners give a negative size, and Contains is then false for every point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when the point lies inside or on the minimum edges (the maximum edges are exclusive).
    constexpr bool Contains(Vector2 p) const {
        // Exclusive maximum edges give a shared border to one rectangle only: x = 10 belongs to
        // the one starting at 10, not to the one spanning 0 to 10.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles which merely touch do not overlap. A zero-size
        // rectangle strictly inside another does count as overlapping.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
