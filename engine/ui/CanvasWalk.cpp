/*
 * Walks a canvas's rects depth first, parents before children, and hands each visitor the state
 * that holds at that node. Screen mapping, group alpha and flags, and clip pass down by value, so
 * what one branch changes never reaches its siblings. WalkCanvas starts the walk from the canvas's
 * own mapping, while GroupStateOf gathers only the group part by climbing from a single rect.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiCore.h"

namespace engine {
namespace {

// The walk knows each parent's rect and that every node it reaches is active, so it computes rects
// top-down and reads only the behaviours' own enabled flags.
void Walk(const RectTransform& rt, const WalkState& parent, bool isRoot, CanvasVisitor& v) {
    const GameObject& go = ui::Go(rt);
    if (!go.activeSelf()) return;
    const ui::UiParts parts = ui::PartsOf(go);
    WalkState s = parent;
    if (isRoot) {
        s.rect = ui::LocalRect(rt);
    } else {
        s.rect = ui::RectIn(rt, parent.rect);
        s.toScreen = parent.toScreen * ui::PlacementIn(rt, parent.rect);
    }
    if (CanvasGroup* group = parts.group; ui::EnabledFlag(group)) {
        s.alpha *= group->GetAlpha();
        s.interactable = s.interactable && group->interactable;
        s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
    }
    if (!v.Enter(s)) return;
    Mask* mask = ui::EnabledFlag(parts.mask) ? parts.mask : nullptr;
    // The graphic is visited before its own mask's clip is pushed, so only enclosing masks clip
    // it.
    if (Graphic* g = parts.graphic; ui::EnabledFlag(g)) v.VisitGraphic(*g, s, mask && !mask->showMaskGraphic);
    const int n = ui::ChildCount(rt);
    // Leaving here means a mask without children pushes no clip, so pushes and pops stay paired.
    if (n == 0) return;
    if (mask) {
        const UiRect bounds = s.toScreen.ApplyBounds(s.rect);
        // The clip is an axis-aligned box, so a rotated mask clips to its bounds. Nested masks
        // intersect.
        s.clip = s.clipped ? s.clip.Intersect(bounds) : bounds;
        s.clipped = true;
        v.PushClip(s.clip);
    }
    for (int i = 0; i < n; ++i) {
        Transform* child = rt.GetChild(i);
        if (child && child->gameObject()->activeSelf()) {
            if (RectTransform* crt = ui::PartsOf(*child->gameObject()).rect) Walk(*crt, s, false, v);
        }
    }
    if (mask) v.PopClip();
}

}  // namespace

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor) {
    RectTransform* rt = canvas.GetRectTransform();
    if (!rt) return;
    // Walk checks only each node's own active flag, so inactive ancestors of the canvas must be
    // ruled out here.
    if (!ui::ActiveInHierarchy(canvas.Owner())) return;
    WalkState root;
    root.toScreen = canvas.CanvasToScreen();
    Walk(*rt, root, true, visitor);
}

WalkState GroupStateOf(const RectTransform& rt) {
    WalkState s;
    for (const RectTransform* cur = &rt; cur; cur = ui::ParentRect(*cur)) {
        const GameObject& go = ui::Go(*cur);
        if (CanvasGroup* group = ui::PartsOf(go).group; ui::EnabledFlag(group)) {
            // Multiplying upwards gives the same result as the walk downwards: groups of 0.5 and
            // 0.5 give 0.25.
            s.alpha *= group->GetAlpha();
            s.interactable = s.interactable && group->interactable;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return s;
}

}  // namespace engine
