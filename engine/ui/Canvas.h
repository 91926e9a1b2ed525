#pragma once

#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Graphic;
class UiCamera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// The root of a UI tree: sizes its rect from the screen through its scaler and maps it onto the screen.
/// Graphics below are drawn in hierarchy order, parents before children, siblings in order.
class Canvas : public UiBehaviour {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    /// Used when the render mode is the camera one; without a camera the canvas covers the screen.
    Ref<UiCamera> worldCamera;
    /// Canvases draw in ascending order and take pointers in descending order.
    int sortingOrder = 0;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// The design resolution in canvas units (portrait phone by default).
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height, in between blends.
    float matchWidthOrHeight = 0.0f;
    /// Scale used by the constant-pixel-size mode.
    float constantScaleFactor = 1.0f;

    /// The camera pointer positions go through, or null for an overlay canvas.
    const UiCamera* EventCamera() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The screen rect the canvas covers, in pixels.
    UiRect PixelRect() const;
    /// Sizes the canvas rect from the screen now (also done every frame before layout and drawing).
    void UpdateScaling();
    /// Maps the canvas rect's own space to screen pixels.
    Affine2 CanvasToScreen() const;
    /// Maps `rt`'s own space to screen pixels, through the canvas it belongs to. Identity for a rect
    /// outside any canvas. With `camera`, the canvas is placed in that camera's rect instead.
    static Affine2 RectToScreen(const RectTransform& rt, const UiCamera* camera = nullptr);
    /// The root canvas above (or on) an object, or null.
    static Canvas* Of(const GameObject& go);

    /// Sizes the canvas, runs its layouts and adds its graphics to `list`.
    void BuildDrawList(DrawList& list);
    /// Runs layouts of the whole tree now.
    void RebuildLayout();

    /// The top-most graphic at a screen point that takes pointer hits, or null.
    Graphic* Raycast(Vector2 screenPoint);

    /// Enabled root canvases in drawing order (ascending sorting order, then creation order).
    static std::vector<Canvas*> RootCanvases();
    /// Draws every root canvas into `list`, cleared first: a whole frame.
    static void BuildFrame(DrawList& list);
    /// The draw list of the last frame, built after every LateUpdate: what a renderer shows.
    static const DrawList& FrameDrawList();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
