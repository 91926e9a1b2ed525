#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

using SizeMap = std::unordered_map<const RectTransform*, LayoutSizes>;

template <typename T>
T* Running(const GameObject& go) {
    T* c = ui::Find<T>(go);
    return c && c->IsRunning() ? c : nullptr;
}

bool TakesPart(const RectTransform& child) {
    const GameObject& go = ui::Go(child);
    if (!ui::ActiveInHierarchy(go)) return false;
    const LayoutElement* e = Running<LayoutElement>(go);
    return !(e && e->ignoreLayout);
}

void LayoutChildren(const RectTransform& rt, std::vector<RectTransform*>& out) {
    out.clear();
    const int n = ui::ChildCount(rt);
    for (int i = 0; i < n; ++i) {
        RectTransform* c = ui::ChildRect(rt, i);
        if (c && TakesPart(*c)) out.push_back(c);
    }
}

float CurrentSize(const RectTransform& rt, int axis) {
    const UiRect r = ui::LocalRect(rt);
    return axis == 0 ? r.Width() : r.Height();
}

std::vector<AxisChild> ChildInputs(const std::vector<RectTransform*>& children, int axis, const SizeMap& sizes) {
    std::vector<AxisChild> out;
    out.reserve(children.size());
    for (const RectTransform* c : children) {
        auto it = sizes.find(c);
        out.push_back({it != sizes.end() ? it->second : LayoutSizes{}, CurrentSize(*c, axis)});
    }
    return out;
}

// Leaves first, so each group reads its children's sizes.
void ComputeSizes(const RectTransform& rt, int axis, SizeMap& sizes) {
    const GameObject& go = ui::Go(rt);
    if (!ui::ActiveInHierarchy(go)) return;
    std::vector<RectTransform*> children;
    const int n = ui::ChildCount(rt);
    for (int i = 0; i < n; ++i) {
        if (RectTransform* c = ui::ChildRect(rt, i)) ComputeSizes(*c, axis, sizes);
    }
    LayoutSizes s;
    bool any = false;
    if (Graphic* g = Running<Graphic>(go)) {
        LayoutSizes gs;
        if (g->LayoutInput(axis, gs)) {
            s = gs;
            any = true;
        }
    }
    if (LayoutGroup* group = Running<LayoutGroup>(go)) {
        LayoutChildren(rt, children);
        const LayoutSizes gs = group->CalculateSizes(axis, ChildInputs(children, axis, sizes));
        s.min = std::max(s.min, gs.min);
        s.preferred = std::max(s.preferred, gs.preferred);
        s.flexible = std::max(s.flexible, gs.flexible);
        any = true;
    }
    if (const LayoutElement* e = Running<LayoutElement>(go)) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pf = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fx = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pf >= 0) s.preferred = pf;
        if (fx >= 0) s.flexible = fx;
        any = true;
    }
    if (!any) return;
    s.preferred = std::max(s.preferred, s.min);
    sizes[&rt] = s;
}

// Root first: a fitter sizes its own rect, then a group places its children inside it.
void Apply(RectTransform& rt, int axis, const SizeMap& sizes) {
    const GameObject& go = ui::Go(rt);
    if (!ui::ActiveInHierarchy(go)) return;
    if (const ContentSizeFitter* f = Running<ContentSizeFitter>(go)) {
        const auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            auto it = sizes.find(&rt);
            const LayoutSizes s = it != sizes.end() ? it->second : LayoutSizes{};
            ui::SetSizeAlongAxis(rt, axis, mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
        }
    }
    if (const LayoutGroup* group = Running<LayoutGroup>(go)) {
        std::vector<RectTransform*> children;
        LayoutChildren(rt, children);
        const auto placed = group->Place(axis, ChildInputs(children, axis, sizes), CurrentSize(rt, axis));
        for (std::size_t i = 0; i < children.size() && i < placed.size(); ++i) {
            ui::SetInsetAndSize(*children[i], axis, placed[i].position, placed[i].size);
        }
    }
    const int n = ui::ChildCount(rt);
    for (int i = 0; i < n; ++i) {
        if (RectTransform* c = ui::ChildRect(rt, i)) Apply(*c, axis, sizes);
    }
}

}  // namespace

void LayoutRebuilder::RebuildImmediate(RectTransform& root) {
    SizeMap sizes;
    for (int axis = 0; axis < 2; ++axis) {
        // Heights are measured after widths are set, since wrapped text grows with a narrower rect.
        sizes.clear();
        ComputeSizes(root, axis, sizes);
        Apply(root, axis, sizes);
    }
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rt) {
    // A canvas lays its tree out before every input pass and every draw; a rect outside one has no
    // frame pass to wait for, so it is laid out at once.
    if (Canvas::Of(ui::Go(rt))) return;
    RectTransform* root = &rt;
    while (RectTransform* p = ui::ParentRect(*root)) root = p;
    RebuildImmediate(*root);
}

}  // namespace engine
