/*
 * Keeps the enabled canvases in a list held by the current UiContext and turns them into one draw
 * list per frame. The first canvas enabled installs a render hook, which sizes each root canvas,
 * runs its layout and walks its tree with a visitor that draws. Raycasts use the same walk with
 * another visitor, so hits follow drawing order; they neither size nor lay out, so the rects must
 * already be up to date. The mapping methods share PixelRect and ScaleFactor, which keeps sizing,
 * drawing and hit testing in agreement.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollMath.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiContext.h"

namespace engine {
namespace {

// Live canvases register themselves while enabled, in the state of their engine context.
std::vector<Canvas*>& Registry() { return UiContext::Current().canvases; }

class DrawVisitor final : public CanvasVisitor {
public:
    explicit DrawVisitor(DrawList& list) : list_(list) {}
    void VisitGraphic(Graphic& g, const WalkState& s, bool hidden) override {
        // A fully faded graphic adds no items, though its children are still walked.
        if (hidden || s.alpha <= 0.0f) return;
        DrawContext ctx{&list_, s.toScreen, s.rect, s.alpha, s.clipped, s.clip};
        g.Draw(ctx);
    }
    void PushClip(const UiRect& clip) override {
        DrawItem& item = list_.Add(DrawKind::PushClip);
        item.rect = clip;
        item.clipped = true;
        item.clip = clip;
    }
    void PopClip() override { list_.Add(DrawKind::PopClip); }

private:
    DrawList& list_;
};

class RaycastVisitor final : public CanvasVisitor {
public:
    explicit RaycastVisitor(Vector2 p) : point_(p) {}
    // Refusing a node drops its whole subtree. That loses no hits: a group below cannot turn
    // blocksRaycasts back on, and nested clips only shrink.
    bool Enter(const WalkState& s) override { return s.blocksRaycasts && (!s.clipped || s.clip.Contains(point_)); }
    // The hidden flag and the alpha are ignored, so a mask graphic that is not shown, or a fully
    // transparent one, can still be hit.
    void VisitGraphic(Graphic& g, const WalkState& s, bool) override {
        if (!g.raycastTarget) return;
        Affine2 inv;
        // The point is taken back into the node's own space for the hit test. A node scaled to
        // zero has no inverse and cannot be hit.
        if (!s.toScreen.Invert(inv)) return;
        if (g.HitTest(inv.Apply(point_), s.rect)) hit = &g;  // later in drawing order is on top
    }
    Graphic* hit = nullptr;

private:
    Vector2 point_;
};

}  // namespace

void Canvas::Awake() {
    // A canvas is a rect; an object that has only a plain transform gets one.
    if (!ui::RectOf(Owner())) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiContext& ctx = UiContext::Current();
    // The search keeps a canvas from being listed, and so drawn, twice.
    if (std::find(ctx.canvases.begin(), ctx.canvases.end(), this) == ctx.canvases.end()) ctx.canvases.push_back(this);
    if (!ctx.renderHook) {
        // One drawing pass per frame for the whole context, after every LateUpdate.
        ctx.renderHook = Engine::Current().AddFrameHook(FramePhase::Render, [] { BuildFrame(UiContext::Current().drawList); });
    }
}

const DrawList& Canvas::FrameDrawList() { return UiContext::Current().drawList; }

void Canvas::OnDisable() { std::erase(Registry(), this); }

const UiCamera* Canvas::EventCamera() const {
    return renderMode == CanvasRenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

UiRect Canvas::PixelRect() const {
    if (const UiCamera* cam = EventCamera()) return cam->PixelRect();
    const Vector2 s = ui::ScreenSize();
    return {0, 0, s.x, s.y};
}

float Canvas::ScaleFactor() const {
    // A zero or negative constant factor falls back to 1, since UpdateScaling divides by the
    // result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    const UiRect px = PixelRect();
    return CanvasScaleFactor(px.Width(), px.Height(), referenceResolution.x, referenceResolution.y, matchWidthOrHeight);
}

void Canvas::UpdateScaling() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const UiRect px = PixelRect();
    const float s = ScaleFactor();
    // The size is in canvas units: 1080 pixels at a scale of 2 make the rect 540 wide.
    ui::SetSizeDelta(*rt, {px.Width() / s, px.Height() / s});
}

Affine2 Canvas::CanvasToScreen() const {
    const RectTransform* rt = GetRectTransform();
    const UiRect local = rt ? ui::LocalRect(*rt) : UiRect{};
    const UiRect px = PixelRect();
    const float s = ScaleFactor();
    // Puts the rect's lower corner on the pixel rect's. With a scale of 2, local.xMin -270 and
    // px.xMin 0, tx is 540, so -270 maps to 0 and 270 to 1080.
    return {s, 0, 0, s, px.xMin - local.xMin * s, px.yMin - local.yMin * s};
}

Canvas* Canvas::Of(const GameObject& go) {
    Canvas* found = nullptr;
    for (const RectTransform* rt = ui::RectOf(go); rt; rt = ui::ParentRect(*rt)) {
        // The search goes on after a match, so the outermost of nested canvases wins.
        if (Canvas* c = ui::PartsOf(ui::Go(*rt)).canvas) found = c;
    }
    return found;
}

Affine2 Canvas::RectToScreen(const RectTransform& rt, const UiCamera* camera) {
    // The chain up to the root, then rects and placements from the root down.
    thread_local std::vector<const RectTransform*> chain;
    chain.clear();
    for (const RectTransform* cur = &rt; cur; cur = ui::ParentRect(*cur)) chain.push_back(cur);
    const RectTransform& root = *chain.back();
    Affine2 m;
    if (Canvas* c = ui::PartsOf(ui::Go(root)).canvas) {
        m = c->CanvasToScreen();
        if (camera && camera != c->EventCamera()) {
            const UiRect px = camera->PixelRect();
            const UiRect own = c->PixelRect();
            // Only the origin moves to the other camera's rect; the scale stays the canvas's own.
            m.tx += px.xMin - own.xMin;
            m.ty += px.yMin - own.yMin;
        }
    }
    UiRect parentRect = ui::LocalRect(root);
    // Starts at the root's child, as the root is handled above; a chain of one skips the loop.
    // Each placement needs the parent's rect, so parentRect is replaced only after it is used.
    for (std::size_t i = chain.size() - 1; i-- > 0;) {
        const RectTransform& cur = *chain[i];
        m = m * ui::PlacementIn(cur, parentRect);
        parentRect = ui::RectIn(cur, parentRect);
    }
    return m;
}

void Canvas::RebuildLayout() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::RebuildImmediate(*rt);
}

void Canvas::BuildDrawList(DrawList& list) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // Sizing comes before layout, which works from the canvas rect, and the walk comes last so it
    // reads the finished rects.
    UpdateScaling();
    RebuildLayout();
    DrawVisitor v(list);
    WalkCanvas(*this, v);
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
    RaycastVisitor v(screenPoint);
    WalkCanvas(*this, v);
    return v.hit;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        RectTransform* rt = c->GetRectTransform();
        if (rt && !ui::ParentRect(*rt) && c->IsRunning()) out.push_back(c);
    }
    // The stable sort keeps list order among equal sortingOrder values, and enabling a canvas
    // again puts it at the end of that list.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::BuildFrame(DrawList& list) {
    list.Clear();
    for (Canvas* c : RootCanvases()) c->BuildDrawList(list);
}

}  // namespace engine
