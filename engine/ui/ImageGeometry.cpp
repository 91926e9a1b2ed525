/*
 * Builds the vertices and triangles of an image from a plain description of its rect, texture
 * area, borders and fill. BuildImageMesh clears the output and picks one builder by image type;
 * the builders then append to it. Rounded and radial shapes are triangle fans round the rect's
 * centre, while sliced and linear ones are made of rectangles. No state is kept between calls.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Texture coordinate of a local point, mapping the rect linearly onto the uv rect.
Vector2 UvAt(const ImageGeometry& g, Vector2 p) {
    // A rect without width would divide by zero, so its points take the low edge of the texture.
    const float tx = g.rect.Width() > 0 ? (p.x - g.rect.xMin) / g.rect.Width() : 0.0f;
    const float ty = g.rect.Height() > 0 ? (p.y - g.rect.yMin) / g.rect.Height() : 0.0f;
    return {Lerp(g.uv.xMin, g.uv.xMax, tx), Lerp(g.uv.yMin, g.uv.yMax, ty)};
}

void AddRectQuad(UiMesh& out, UiRect r, UiRect uv, Color c) {
    out.AddQuad({{r.xMin, r.yMin}, {uv.xMin, uv.yMin}, c}, {{r.xMin, r.yMax}, {uv.xMin, uv.yMax}, c},
                {{r.xMax, r.yMax}, {uv.xMax, uv.yMax}, c}, {{r.xMax, r.yMin}, {uv.xMax, uv.yMin}, c});
}

void BuildRounded(const ImageGeometry& g, UiMesh& out) {
    const UiRect& r = g.rect;
    // Half the shorter side is the most that fits: a 100 by 40 rect with radius 30 gets 20, which
    // turns its short sides into half circles.
    const float radius = std::min({g.cornerRadius, r.Width() * 0.5f, r.Height() * 0.5f});
    const int segments = std::max(1, g.cornerSegments);
    const Vector2 centre = r.Center();
    const std::uint32_t hub = out.AddVertex(centre, g.color, UvAt(g, centre));
    // Corner centres counter-clockwise from bottom-right, each sweeping a quarter turn.
    const Vector2 corners[4] = {{r.xMax - radius, r.yMin + radius},
                                {r.xMax - radius, r.yMax - radius},
                                {r.xMin + radius, r.yMax - radius},
                                {r.xMin + radius, r.yMin + radius}};
    const float startAngles[4] = {-0.5f * std::numbers::pi_v<float>, 0.0f, 0.5f * std::numbers::pi_v<float>,
                                  std::numbers::pi_v<float>};
    std::uint32_t first = 0;
    std::uint32_t prev = 0;
    bool any = false;
    for (int c = 0; c < 4; ++c) {
        // The bound is inclusive so that each arc has both end points; the straight sides come
        // from joining one arc's end to the next one's start. Six segments give 7 points per
        // corner, 28 in all.
        for (int s = 0; s <= segments; ++s) {
            const float a = startAngles[c] + 0.5f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
            const Vector2 p{corners[c].x + std::cos(a) * radius, corners[c].y + std::sin(a) * radius};
            const std::uint32_t v = out.AddVertex(p, g.color, UvAt(g, p));
            if (any) out.AddTriangle(hub, prev, v);
            else first = v;
            prev = v;
            any = true;
        }
    }
    // Closes the fan between the last rim point and the first.
    out.AddTriangle(hub, prev, first);
}

void BuildSliced(const ImageGeometry& g, UiMesh& out) {
    const UiRect& r = g.rect;
    SliceBorder b = g.border;
    // A rect smaller than its borders shrinks them in proportion rather than folding the mesh over.
    const float sx = b.left + b.right > r.Width() && b.left + b.right > 0 ? r.Width() / (b.left + b.right) : 1.0f;
    // Borders of 30 and 30 on a height of 40 give a factor of 2/3, so each becomes 20 and the
    // middle row collapses.
    const float sy = b.bottom + b.top > r.Height() && b.bottom + b.top > 0 ? r.Height() / (b.bottom + b.top) : 1.0f;
    b.left *= sx;
    b.right *= sx;
    b.bottom *= sy;
    b.top *= sy;
    const float xs[4] = {r.xMin, r.xMin + b.left, r.xMax - b.right, r.xMax};
    const float ys[4] = {r.yMin, r.yMin + b.bottom, r.yMax - b.top, r.yMax};
    const float uw = g.uv.Width();
    const float uh = g.uv.Height();
    // The texture cuts use the unscaled fractions, so a shrunken border still shows its full strip
    // of the sprite.
    const float us[4] = {g.uv.xMin, g.uv.xMin + g.uvBorder.left * uw, g.uv.xMax - g.uvBorder.right * uw, g.uv.xMax};
    const float vs[4] = {g.uv.yMin, g.uv.yMin + g.uvBorder.bottom * uh, g.uv.yMax - g.uvBorder.top * uh, g.uv.yMax};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A border of zero or a collapsed middle leaves a band without extent, which adds no
            // quad.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            AddRectQuad(out, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, g.color);
        }
    }
}

// Keeps `amount` of the span [min, max], at its max end when `fromEnd`, else at its min end.
void CutSpan(float& min, float& max, float amount, bool fromEnd) {
    // For the span 0 to 100 and amount 0.25, this keeps 75 to 100 from the end, or 0 to 25 from
    // the start.
    const float kept = (max - min) * amount;
    if (fromEnd) {
        min = max - kept;
    } else {
        max = min + kept;
    }
}

void BuildLinearFill(const ImageGeometry& g, UiMesh& out, float amount) {
    UiRect r = g.rect;
    UiRect uv = g.uv;
    const bool fromEnd = g.fillOrigin == 1;
    if (g.fillMethod == FillMethod::Horizontal) {
        CutSpan(r.xMin, r.xMax, amount, fromEnd);
        // Cutting the texture by the same share crops the picture instead of squeezing it.
        CutSpan(uv.xMin, uv.xMax, amount, fromEnd);
    } else {
        CutSpan(r.yMin, r.yMax, amount, fromEnd);
        CutSpan(uv.yMin, uv.yMax, amount, fromEnd);
    }
    AddRectQuad(out, r, uv, g.color);
}

// Point where a ray from the centre at angle `a` leaves the unit square [-1, 1]^2.
Vector2 SquareEdge(float a) {
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The larger of the two is at least about 0.707, so this never divides by zero. At 45 degrees
    // both are 0.707 and the point is the corner (1, 1).
    const float t = 1.0f / std::max(std::fabs(c), std::fabs(s));
    return {c * t, s * t};
}

// Fans out from the centre over the swept part of the outline. A clockwise fill of 0.25 from
// origin 0 starts at the bottom middle, passes the bottom-left corner at 45 degrees and stops at
// the left middle, covering the bottom-left quadrant.
void BuildRadialFill(const ImageGeometry& g, UiMesh& out, float amount) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Angles are taken in the square the rect is stretched from, so a quarter fill is exactly one quadrant.
    const float originAngles[4] = {-0.5f * pi, 0.0f, 0.5f * pi, pi};
    // Origins 0 to 3 are the bottom, right, top and left middles; other values are clamped to the
    // nearest.
    const float start = originAngles[std::clamp(g.fillOrigin, 0, 3)];
    const float dir = g.fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * pi;
    const Vector2 centre = g.rect.Center();
    auto toLocal = [&](Vector2 sq) {
        return Vector2{centre.x + sq.x * g.rect.Width() * 0.5f, centre.y + sq.y * g.rect.Height() * 0.5f};
    };
    std::vector<float> angles{0.0f};
    // Square corners lie at odd multiples of 45 degrees; each one inside the sweep becomes a vertex.
    for (int k = 0; k < 8; ++k) {
        const float cornerAbs = pi * 0.25f + static_cast<float>(k) * pi * 0.5f;  // absolute angle
        float rel = (cornerAbs - start) * dir;                                   // sweep distance to it
        rel = std::fmod(rel, 2.0f * pi);
        if (rel < 0) rel += 2.0f * pi;
        // Corners that fall on either end are left out, because 0 and the sweep itself are added
        // separately.
        if (rel > 1e-5f && rel < sweep - 1e-5f) angles.push_back(rel);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    // The eight steps above go round the four corners twice, so equal angles are dropped here.
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    const std::uint32_t hub = out.AddVertex(centre, g.color, UvAt(g, centre));
    std::uint32_t prev = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vector2 p = toLocal(SquareEdge(start + dir * angles[i]));
        const std::uint32_t v = out.AddVertex(p, g.color, UvAt(g, p));
        if (i > 0) {
            // A clockwise sweep visits the rim in the opposite order, so swapping two indices
            // keeps the same winding for both directions.
            if (g.fillClockwise) out.AddTriangle(hub, v, prev);
            else out.AddTriangle(hub, prev, v);
        }
        prev = v;
    }
}

}  // namespace

void BuildImageMesh(const ImageGeometry& g, UiMesh& out) {
    out.Clear();
    if (g.rect.Empty()) return;
    // Only sliced images look at this; simple and filled ones ignore the borders, and filled ones
    // the corner radius too.
    const bool hasBorder = g.border.left > 0 || g.border.right > 0 || g.border.top > 0 || g.border.bottom > 0;
    switch (g.type) {
        case ImageType::Simple:
            if (g.cornerRadius > 0) BuildRounded(g, out);
            else AddRectQuad(out, g.rect, g.uv, g.color);
            return;
        case ImageType::Sliced:
            if (hasBorder) BuildSliced(g, out);
            else if (g.cornerRadius > 0) BuildRounded(g, out);
            else AddRectQuad(out, g.rect, g.uv, g.color);
            return;
        case ImageType::Filled: {
            const float amount = std::clamp(g.fillAmount, 0.0f, 1.0f);
            // Leaves the mesh empty, so an image filled to 0 adds nothing to the draw list.
            if (amount <= 0.0f) return;
            if (g.fillMethod == FillMethod::Radial360) BuildRadialFill(g, out, amount);
            else BuildLinearFill(g, out, amount);
            return;
        }
    }
}

}  // namespace engine
