#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At 100 pixels per unit this gives 1; at 50 it gives 2, so a 64-pixel-wide sprite is 128 units
// wide. A zero or negative setting falls back to 1.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f; }

Vector2 NativeSize(const Sprite& s) { return Vector2(s.rect.width, s.rect.height) * UnitsPerPixel(s); }

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetCornerRadius(float radius, int segments) {
    // There is no check for unchanged values here, so each call causes a rebuild.
    cornerRadius_ = std::max(0.0f, radius);
    cornerSegments_ = std::max(1, segments);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite_ || !rt) return;
    ui::SetSizeAlongAxis(*rt, 0, NativeSize(*sprite_).x);
    ui::SetSizeAlongAxis(*rt, 1, NativeSize(*sprite_).y);
}

bool Image::LayoutInput(int axis, const UiRect&, LayoutSizes& out) {
    out = {};
    // A sliced image is meant to stretch, so its sprite sets no preferred size.
    if (sprite_ && type_ != ImageType::Sliced) out.preferred = axis == 0 ? NativeSize(*sprite_).x : NativeSize(*sprite_).y;
    return true;
}

void Image::OnPopulateMesh(UiMesh& mesh, const UiRect& rect) {
    ImageGeometry g;
    g.rect = rect;
    g.color = color_;
    g.type = type_;
    if (sprite_) {
        const float unit = UnitsPerPixel(*sprite_);
        const float* b = sprite_->border;
        // Borders are needed twice: in canvas units for positions, and as fractions of the sprite
        // for texture coordinates. A 16-pixel border on a 64-pixel-wide sprite at 50 pixels per
        // unit becomes 32 units and 0.25.
        g.border = {b[0] * unit, b[1] * unit, b[2] * unit, b[3] * unit};
        const float w = sprite_->rect.width;
        const float h = sprite_->rect.height;
        // A sprite without area keeps the default fractions, which avoids a division by zero.
        if (w > 0 && h > 0) g.uvBorder = {b[0] / w, b[1] / h, b[2] / w, b[3] / h};
    }
    g.cornerRadius = cornerRadius_;
    g.cornerSegments = cornerSegments_;
    g.fillMethod = fillMethod_;
    g.fillOrigin = fillOrigin_;
    g.fillAmount = fillAmount_;
    g.fillClockwise = fillClockwise_;
    BuildImageMesh(g, mesh);
}

void Image::Draw(DrawContext& ctx) {
    // A plain rectangle on an unrotated rect is a quad; every other shape goes out as a mesh.
    if (type_ == ImageType::Simple && cornerRadius_ <= 0 && ctx.toScreen.AxisAligned()) {
        const UiRect& local = ctx.rect;
        if (local.Empty()) return;
        DrawItem& item = ctx.list->Add(DrawKind::Quad);
        item.sprite = sprite_;
        item.color = ApplyTint(color_, Tint(), ctx.alpha);
        item.rect = ctx.toScreen.ApplyBounds(local);
        // A negative scale mirrors the picture.
        if (ctx.toScreen.a < 0) std::swap(item.uv.xMin, item.uv.xMax);
        if (ctx.toScreen.d < 0) std::swap(item.uv.yMin, item.uv.yMax);
        item.clipped = ctx.clipped;
        item.clip = ctx.clip;
        item.source = ui::NameOf(Owner());
        return;
    }
    DrawItem* item = DrawMesh(ctx, sprite_);
    // A flat rounded rectangle, unrotated and scaled alike on both axes: say so, so that a renderer
    // can draw it from cached corners instead of filling the mesh's fan of triangles.
    const float sx = std::fabs(ctx.toScreen.a);
    const float sy = std::fabs(ctx.toScreen.d);
    if (item && !sprite_ && type_ != ImageType::Filled && cornerRadius_ > 0 && ctx.toScreen.AxisAligned() &&
        std::fabs(sx - sy) <= 1e-4f * std::max(sx, sy)) {
        const float radius = std::min({cornerRadius_, ctx.rect.Width() * 0.5f, ctx.rect.Height() * 0.5f});
        item->cornerRadius = radius * sx;
    }
}

}  // namespace engine
