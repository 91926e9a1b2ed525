#pragma once

namespace engine {

class RectTransform;

/// Runs layout groups, size fitters and layout elements over a tree: the widths first, then the heights,
/// each from the leaves' sizes up and then from the root's rect down.
class LayoutRebuilder {
public:
    /// Lays out the tree under `root` now.
    static void RebuildImmediate(RectTransform& root);
    /// Asks for the tree that holds `rt` to be laid out before the next input or drawing. Canvases lay
    /// their trees out every frame, so this only matters for a rect outside any canvas.
    static void MarkForRebuild(RectTransform& rt);
};

}  // namespace engine
