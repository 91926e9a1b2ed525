/*
 * Lays out a tree of rects in one pass object that lives only for the call. `Pass` flattens the
 * active tree into an array, then for each axis refreshes the rects, gathers sizes from the leaves
 * up and writes placements from the root down. Both directions rely on a parent having a lower
 * index than its descendants. Results go straight into the rect transforms, and the cached rects
 * in the nodes are recomputed from them as the pass proceeds.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// The active tree flattened in pre-order, so sizes go up in reverse order and placements go down in order.
struct Node {
    RectTransform* rt = nullptr;
    ui::UiParts parts;
    int parent = -1;
    // Holds indices rather than pointers, because the node array can reallocate while it is being
    // filled.
    std::vector<int> children;  // children that take part in their parent's layout
    UiRect rect;
    LayoutSizes sizes;
    bool hasSizes = false;
};

class Pass {
public:
    explicit Pass(RectTransform& root) {
        nodes_.reserve(64);
        Collect(root, -1);
    }

    void Run() {
        for (int axis = 0; axis < 2; ++axis) {
            // Heights are measured after widths are set, since wrapped text grows with a narrower rect.
            UpdateRects();
            for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) ComputeSizes(nodes_[static_cast<std::size_t>(i)], axis);
            for (std::size_t i = 0; i < nodes_.size(); ++i) Apply(static_cast<int>(i), axis);
        }
    }

private:
    void Collect(RectTransform& rt, int parent) {
        const int index = static_cast<int>(nodes_.size());
        // This reference is good only until the recursion below, which may reallocate the array;
        // afterwards nodes are looked up again by index.
        Node& n = nodes_.emplace_back();
        n.rt = &rt;
        n.parts = ui::PartsOf(ui::Go(rt));
        n.parent = parent;
        const int count = ui::ChildCount(rt);
        for (int i = 0; i < count; ++i) {
            RectTransform* c = ui::ChildRect(rt, i);
            // An inactive child is skipped with its whole subtree, so it takes no room in the
            // layout.
            if (!c || !ui::Go(*c).activeSelf()) continue;
            const int child = static_cast<int>(nodes_.size());
            Collect(*c, index);
            const LayoutElement* e = nodes_[static_cast<std::size_t>(child)].parts.element;
            // An ignored child stays in the node array, so its own subtree is still laid out; it
            // is only missing from the list its parent measures and places.
            if (!(ui::EnabledFlag(e) && e->ignoreLayout)) nodes_[static_cast<std::size_t>(index)].children.push_back(child);
        }
    }

    void UpdateRects() {
        // Going in array order means the parent's rect is already fresh when a child's is derived
        // from it.
        for (Node& n : nodes_) {
            n.rect = n.parent < 0 ? ui::LocalRect(*n.rt) : ui::RectIn(*n.rt, nodes_[static_cast<std::size_t>(n.parent)].rect);
        }
    }

    // Refills one shared buffer, so the returned reference is valid only until the next call. A
    // child without sizes contributes zeros, but its current extent is passed along for groups
    // that do not control sizes.
    std::vector<AxisChild>& Inputs(const Node& n, int axis) {
        inputs_.clear();
        for (int c : n.children) {
            const Node& child = nodes_[static_cast<std::size_t>(c)];
            inputs_.push_back({child.hasSizes ? child.sizes : LayoutSizes{}, axis == 0 ? child.rect.Width() : child.rect.Height()});
        }
        return inputs_;
    }

    void ComputeSizes(Node& n, int axis) {
        const ui::UiParts& p = n.parts;
        LayoutSizes s;
        bool any = false;
        if (ui::EnabledFlag(p.graphic)) {
            LayoutSizes gs;
            if (p.graphic->LayoutInput(axis, n.rect, gs)) {
                s = gs;
                any = true;
            }
        }
        if (ui::EnabledFlag(p.layout)) {
            const LayoutSizes gs = p.layout->CalculateSizes(axis, Inputs(n, axis));
            // A graphic and a group on the same object both have to fit, so the larger of each
            // size wins.
            s.min = std::max(s.min, gs.min);
            s.preferred = std::max(s.preferred, gs.preferred);
            s.flexible = std::max(s.flexible, gs.flexible);
            any = true;
        }
        if (const LayoutElement* e = p.element; ui::EnabledFlag(e)) {
            const float mn = axis == 0 ? e->minWidth : e->minHeight;
            const float pf = axis == 0 ? e->preferredWidth : e->preferredHeight;
            const float fx = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
            // The element replaces values instead of taking the maximum, so it can also make them
            // smaller. If the content prefers 120 and the element says 50, the result is 50; with
            // a minimum of 60 as well, the last step lifts preferred to 60.
            if (mn >= 0) s.min = mn;
            if (pf >= 0) s.preferred = pf;
            if (fx >= 0) s.flexible = fx;
            any = true;
        }
        s.preferred = std::max(s.preferred, s.min);
        n.sizes = any ? s : LayoutSizes{};
        n.hasSizes = any;
    }

    void Refresh(Node& n) {
        if (n.parent >= 0) n.rect = ui::RectIn(*n.rt, nodes_[static_cast<std::size_t>(n.parent)].rect);
        else n.rect = ui::LocalRect(*n.rt);
    }

    // A fitter sizes its own rect, then a group places its children inside it; parents come first.
    void Apply(int index, int axis) {
        Node& n = nodes_[static_cast<std::size_t>(index)];
        // The parent may have moved or resized this rect earlier in the same sweep, so the cached
        // one is recomputed before it is used.
        Refresh(n);
        const ui::UiParts& p = n.parts;
        if (const ContentSizeFitter* f = p.fitter; ui::EnabledFlag(f)) {
            const auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
            if (mode != ContentSizeFitter::FitMode::Unconstrained) {
                const float size = mode == ContentSizeFitter::FitMode::MinSize ? n.sizes.min : n.sizes.preferred;
                const UiRect parent = n.parent >= 0 ? nodes_[static_cast<std::size_t>(n.parent)].rect : UiRect{};
                // The size along the axis, keeping the anchors.
                Vector2 sd = ui::SizeDelta(*n.rt);
                const Vector2 amin = ui::AnchorMin(*n.rt);
                const Vector2 amax = ui::AnchorMax(*n.rt);
                // The anchors already span part of the parent, and the size delta is what comes on
                // top. With a parent width of 200 and anchors from 0.25 to 0.75, the span is 100,
                // so a wanted size of 150 needs a delta of 50.
                if (axis == 0) sd.x = size - parent.Width() * (amax.x - amin.x);
                else sd.y = size - parent.Height() * (amax.y - amin.y);
                ui::SetSizeDelta(*n.rt, sd);
                // Needed before placing: the group below must divide up the fitted size, not the
                // old one.
                Refresh(n);
            }
        }
        if (ui::EnabledFlag(p.layout)) {
            const auto placed = p.layout->Place(axis, Inputs(n, axis), axis == 0 ? n.rect.Width() : n.rect.Height());
            // Stops at the shorter list, so a group that returns fewer placements leaves the
            // remaining children where they are.
            for (std::size_t i = 0; i < n.children.size() && i < placed.size(); ++i) {
                Node& child = nodes_[static_cast<std::size_t>(n.children[i])];
                ui::SetInsetAndSize(*child.rt, axis, placed[i].position, placed[i].size);
            }
        }
    }

    std::vector<Node> nodes_;
    std::vector<AxisChild> inputs_;
};

}  // namespace

// The root's own active state has to be checked here, since `Collect` tests only the children it
// descends into.
void LayoutRebuilder::RebuildImmediate(RectTransform& root) {
    if (!ui::ActiveInHierarchy(ui::Go(root))) return;
    Pass(root).Run();
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rt) {
    // A canvas lays its tree out before every input pass and every draw; a rect outside one has no
    // frame pass to wait for, so it is laid out at once.
    if (Canvas::Of(ui::Go(rt))) return;
    // Climbs to the topmost rect because a size change can alter the groups and fitters of any
    // ancestor.
    RectTransform* root = &rt;
    while (RectTransform* p = ui::ParentRect(*root)) root = p;
    RebuildImmediate(*root);
}

}  // namespace engine
