#include "engine/ui/Graphic.h"

namespace engine {

Color ApplyTint(const Color& c, const Color& tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

const UiMesh& Graphic::Mesh() {
    RectTransform* rt = GetRectTransform();
    return Mesh(rt ? ui::LocalRect(*rt) : UiRect{});
}

const UiMesh& Graphic::Mesh(const UiRect& r) {
    if (dirty_ || !(r == builtRect_)) {
        mesh_.Clear();
        OnPopulateMesh(mesh_, r);
        builtRect_ = r;
        dirty_ = false;
    }
    return mesh_;
}

bool Graphic::HitTest(Vector2 localPoint, const UiRect& rect) { return rect.Contains(localPoint); }

bool Graphic::LayoutInput(int, const UiRect&, LayoutSizes&) { return false; }

void Graphic::OnPopulateMesh(UiMesh& mesh, const UiRect& rect) {
    // With no vertices here, DrawMesh returns before it adds an item.
    if (rect.Empty()) return;
    mesh.AddQuad({{rect.xMin, rect.yMin}, {0, 0}, color_}, {{rect.xMin, rect.yMax}, {0, 1}, color_},
                 {{rect.xMax, rect.yMax}, {1, 1}, color_}, {{rect.xMax, rect.yMin}, {1, 0}, color_});
}

void Graphic::Draw(DrawContext& ctx) { DrawMesh(ctx, nullptr); }

DrawItem* Graphic::DrawMesh(DrawContext& ctx, const std::shared_ptr<const Sprite>& sprite) {
    const UiMesh& m = Mesh(ctx.rect);
    if (m.vertices.empty()) return nullptr;
    thread_local std::vector<DrawVertex> verts;
    verts.clear();
    for (const DrawVertex& v : m.vertices) {
        verts.push_back({ctx.toScreen.Apply(v.position), v.uv, ApplyTint(v.color, Tint(), ctx.alpha)});
    }
    DrawItem& item = ctx.list->AddMesh(verts, m.indices);
    item.sprite = sprite;
    item.color = ApplyTint(color_, Tint(), ctx.alpha);
    item.rect = ctx.toScreen.ApplyBounds(ctx.rect);
    item.clipped = ctx.clipped;
    item.clip = ctx.clip;
    item.source = ui::NameOf(Owner());
    return &item;
}

}  // namespace engine
