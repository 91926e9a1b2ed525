#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollMath.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiContext.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Live canvases register themselves while enabled, in the state of their engine context.
std::vector<Canvas*>& Registry() { return UiContext::Current().canvases; }

void Walk(const RectTransform& rt, const WalkState& parent, bool isRoot, CanvasVisitor& v) {
    const GameObject& go = ui::Go(rt);
    if (!ui::ActiveInHierarchy(go)) return;
    WalkState s = parent;
    if (!isRoot) s.toScreen = parent.toScreen * ui::LocalToParent(rt);
    if (CanvasGroup* group = ui::Find<CanvasGroup>(go); group && group->IsRunning()) {
        s.alpha *= group->GetAlpha();
        s.interactable = s.interactable && group->interactable;
        s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
    }
    if (!v.Enter(s)) return;
    Mask* mask = ui::Find<Mask>(go);
    if (mask && !mask->IsRunning()) mask = nullptr;
    if (Graphic* g = ui::Find<Graphic>(go); g && g->IsRunning()) v.VisitGraphic(*g, s, mask && !mask->showMaskGraphic);
    const int n = ui::ChildCount(rt);
    if (n == 0) return;
    if (mask) {
        const UiRect bounds = s.toScreen.ApplyBounds(ui::LocalRect(rt));
        s.clip = s.clipped ? s.clip.Intersect(bounds) : bounds;
        s.clipped = true;
        v.PushClip(s.clip);
    }
    for (int i = 0; i < n; ++i) {
        if (RectTransform* child = ui::ChildRect(rt, i)) Walk(*child, s, false, v);
    }
    if (mask) v.PopClip();
}

class DrawVisitor final : public CanvasVisitor {
public:
    explicit DrawVisitor(DrawList& list) : list_(list) {}
    void VisitGraphic(Graphic& g, const WalkState& s, bool hidden) override {
        if (hidden || s.alpha <= 0.0f) return;
        DrawContext ctx{&list_, s.toScreen, s.alpha, s.clipped, s.clip};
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
    bool Enter(const WalkState& s) override { return s.blocksRaycasts && (!s.clipped || s.clip.Contains(point_)); }
    void VisitGraphic(Graphic& g, const WalkState& s, bool) override {
        if (!g.raycastTarget) return;
        Affine2 inv;
        if (!s.toScreen.Invert(inv)) return;
        if (g.HitTest(inv.Apply(point_))) hit = &g;  // later in drawing order is on top
    }
    Graphic* hit = nullptr;

private:
    Vector2 point_;
};

}  // namespace

UiRect UiCamera::PixelRect() const {
    if (!pixelRect.Empty()) return pixelRect;
    const Vector2 s = ui::ScreenSize();
    return {0, 0, s.x, s.y};
}

void Canvas::OnEnable() {
    UiContext& ctx = UiContext::Current();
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
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    const UiRect px = PixelRect();
    return CanvasScaleFactor(px.Width(), px.Height(), referenceResolution.x, referenceResolution.y, matchWidthOrHeight);
}

void Canvas::UpdateScaling() {
    RectTransform* rt = Rect();
    if (!rt) return;
    const UiRect px = PixelRect();
    const float s = ScaleFactor();
    ui::SetSizeDelta(*rt, {px.Width() / s, px.Height() / s});
}

Affine2 Canvas::CanvasToScreen() const {
    const RectTransform* rt = Rect();
    const UiRect local = rt ? ui::LocalRect(*rt) : UiRect{};
    const UiRect px = PixelRect();
    const float s = ScaleFactor();
    return {s, 0, 0, s, px.xMin - local.xMin * s, px.yMin - local.yMin * s};
}

Canvas* Canvas::Of(const GameObject& go) {
    Canvas* found = nullptr;
    for (const RectTransform* rt = ui::RectOf(go); rt; rt = ui::ParentRect(*rt)) {
        if (Canvas* c = ui::Find<Canvas>(ui::Go(*rt))) found = c;
    }
    return found;
}

Affine2 Canvas::RectToScreen(const RectTransform& rt, const UiCamera* camera) {
    // Compose the local placements up to the root canvas, then the canvas's own mapping.
    Affine2 m;
    const RectTransform* cur = &rt;
    while (cur) {
        if (Canvas* c = ui::Find<Canvas>(ui::Go(*cur)); c && !ui::ParentRect(*cur)) {
            Affine2 toScreen = c->CanvasToScreen();
            if (camera && camera != c->EventCamera()) {
                const UiRect px = camera->PixelRect();
                const UiRect own = c->PixelRect();
                toScreen.tx += px.xMin - own.xMin;
                toScreen.ty += px.yMin - own.yMin;
            }
            return toScreen * m;
        }
        const RectTransform* parent = ui::ParentRect(*cur);
        if (!parent) return m;
        m = ui::LocalToParent(*cur) * m;
        cur = parent;
    }
    return m;
}

void Canvas::RebuildLayout() {
    if (RectTransform* rt = Rect()) LayoutRebuilder::RebuildImmediate(*rt);
}

void Canvas::BuildDrawList(DrawList& list) {
    RectTransform* rt = Rect();
    if (!rt) return;
    UpdateScaling();
    RebuildLayout();
    DrawVisitor v(list);
    WalkCanvas(*this, v);
}

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor) {
    RectTransform* rt = canvas.Rect();
    if (!rt) return;
    WalkState root;
    root.toScreen = canvas.CanvasToScreen();
    Walk(*rt, root, true, visitor);
}

WalkState StateOf(const RectTransform& rt) {
    WalkState s;
    s.toScreen = Canvas::RectToScreen(rt);
    for (const RectTransform* cur = &rt; cur; cur = ui::ParentRect(*cur)) {
        const GameObject& go = ui::Go(*cur);
        if (CanvasGroup* group = ui::Find<CanvasGroup>(go); group && group->IsRunning()) {
            s.alpha *= group->GetAlpha();
            s.interactable = s.interactable && group->interactable;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return s;
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
    RaycastVisitor v(screenPoint);
    WalkCanvas(*this, v);
    return v.hit;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        RectTransform* rt = c->Rect();
        if (rt && !ui::ParentRect(*rt) && c->IsRunning()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::BuildFrame(DrawList& list) {
    list.Clear();
    for (Canvas* c : RootCanvases()) c->BuildDrawList(list);
}

}  // namespace engine
