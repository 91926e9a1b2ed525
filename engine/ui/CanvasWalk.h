#pragma once

#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

/// What holds at one node of a canvas walk: its screen mapping and the enclosing groups and masks.
struct WalkState {
    Affine2 toScreen;
    UiRect rect;  ///< the node's rect in its own space
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    UiRect clip;
};

/// Visits every active rect under a canvas in drawing order.
class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;
    /// A graphic that runs; `hiddenByMask` is set for a mask's own graphic that is not shown.
    virtual void VisitGraphic(Graphic& g, const WalkState& s, bool hiddenByMask) = 0;
    /// A mask's subtree begins (`clip` in screen pixels) and ends.
    virtual void PushClip(const UiRect&) {}
    virtual void PopClip() {}
    /// Returns false to skip a subtree (a raycast does so below groups that do not block).
    virtual bool Enter(const WalkState&) { return true; }
};

/// Walks the canvas's tree.
void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor);
/// The enclosing canvas groups' alpha and flags of one rect (no screen mapping, no clip).
WalkState GroupStateOf(const RectTransform& rt);

}  // namespace engine
