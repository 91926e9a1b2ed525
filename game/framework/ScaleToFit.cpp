/*
 * Takes one uniform scale from the ratio of the parent's size to its own and remembers both sizes,
 * so the check in each late update refits only after one of them has changed.
 */
#include "game/framework/ScaleToFit.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace Glyphor {
namespace {

engine::RectTransform* AsRect(engine::Transform* t) {
    return dynamic_cast<engine::RectTransform*>(t);
}

}  // namespace

void ScaleToFit::Fit() {
    engine::RectTransform* own = AsRect(transform());
    engine::RectTransform* parent = own ? AsRect(own->parent()) : nullptr;
    if (!own || !parent) return;
    const engine::Vector2 size = own->rect().size();
    const engine::Vector2 room = parent->rect().size();
    ownSize_ = size;
    parentSize_ = room;
    measured_ = true;
    // Starting at 1 means the scale can only shrink: a 200x50 rect in a 100x100 parent gets min(1,
    // 0.5, 2) = 0.5. A side of zero is skipped, which avoids dividing by it.
    float scale = 1.0f;
    if (size.x > 0.0f) scale = std::min(scale, room.x / size.x);
    if (size.y > 0.0f) scale = std::min(scale, room.y / size.y);
    own->SetLocalScale({scale, scale, 1.0f});
}

void ScaleToFit::LateUpdate() {
    // The engine has no size-change notice: compare with the sizes of the last fit.
    engine::RectTransform* own = AsRect(transform());
    engine::RectTransform* parent = own ? AsRect(own->parent()) : nullptr;
    if (!own || !parent) return;
    if (!measured_ || !(own->rect().size() == ownSize_) || !(parent->rect().size() == parentSize_)) Fit();
}

}  // namespace Glyphor
