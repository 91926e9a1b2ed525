#pragma once

#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A 2D affine map [a c tx; b d ty]: rotation, scale and translation of UI rects onto the screen.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Translation, then rotation by `degrees` counter-clockwise, then scale, as a child's local placement.
    static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
        const float r = degrees * 0.017453292f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This map after `o` (this * o).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    /// The inverse; false when the map is degenerate (a zero scale), in which case `out` is untouched.
    bool Invert(Affine2& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float id = 1.0f / det;
        out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }
    /// True when rects stay axis-aligned (no rotation or shear).
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
    /// Bounds of a mapped rect.
    UiRect ApplyBounds(const UiRect& r) const {
        if (b == 0.0f && c == 0.0f) {
            float x0 = a * r.xMin + tx;
            float x1 = a * r.xMax + tx;
            float y0 = d * r.yMin + ty;
            float y1 = d * r.yMax + ty;
            if (x0 > x1) std::swap(x0, x1);
            if (y0 > y1) std::swap(y0, y1);
            return {x0, y0, x1, y1};
        }
        const Vector2 p[4] = {Apply({r.xMin, r.yMin}), Apply({r.xMin, r.yMax}), Apply({r.xMax, r.yMax}), Apply({r.xMax, r.yMin})};
        UiRect out{p[0].x, p[0].y, p[0].x, p[0].y};
        for (const Vector2& q : p) {
            out.xMin = std::fmin(out.xMin, q.x);
            out.yMin = std::fmin(out.yMin, q.y);
            out.xMax = std::fmax(out.xMax, q.x);
            out.yMax = std::fmax(out.yMax, q.y);
        }
        return out;
    }
};

}  // namespace engine
