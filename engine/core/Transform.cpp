/*
 * Computes world-space values by walking the parent chain on each call, and moves game objects
 * between the lists that own them. A transform stores just its local values; the hierarchy itself
 * lives in the game objects' parent_ and children_ and the scene's roots_, so no cached world
 * value can go stale. Reads combine local values upward, and the world setters run the inverse to
 * find the local value to store. SetParent joins both halves: it captures world values, transfers
 * ownership, then derives new local values against the new parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so an axis flattened by a zero scale maps
// back to 0.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

// Position goes through the virtual accessors, so a subclass that overrides them decides how it is
// stored.
void Transform::CopyFrom(const Transform& other) {
    SetLocalPosition(other.localPosition());
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent_ ? go->parent_->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale first, then rotate, then translate. Without rotation, local x 1 at scale 2 and
    // position 5 gives 7; a parent at 10 with unit scale then makes it 17.
    Vector3 p = localPosition() + localRotation_ * Vector3::Scale(localScale_, local);
    Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in the opposite order, outermost ancestor first: 17 becomes 7 in the
    // parent's space, then 2 without the position, then 1 without the scale.
    Transform* up = parent();
    Vector3 p = up ? up->InverseTransformPoint(world) : world;
    Vector3 d = Quaternion::Inverse(localRotation_) * (p - localPosition());
    return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

// The local position is already in the parent's space, so this object's own rotation and scale
// play no part.
Vector3 Transform::position() const {
    Transform* up = parent();
    return up ? up->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    Transform* up = parent();
    SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* up = parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left; the
    // product depends on the order.
    localRotation_ = up ? Quaternion::Inverse(up->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* up = parent();
    // Multiplies axis by axis and ignores rotation, so it is inexact for a rotated child under an
    // unevenly scaled parent.
    return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* up = t->parent()) t = up;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject* go = gameObject();
    if (!go || go->destroying_) return;
    // A destroyed parent is treated like null: the object becomes a root.
    if (newParent && !newParent->IsAlive()) newParent = nullptr;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    // Setting the current parent again changes nothing, not even the sibling order.
    if (target == go->parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + go->name() + "\" cannot become a child of its own descendant \"" +
                   target->name() + "\"");
        return;
    }
    // World values depend on the old parent chain, so they must be read before the object is
    // detached.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Engine& engine = context();
    Scene* scene = go->scene();
    // From here until the push_back below, this local holds the object's ownership.
    auto owned = engine.DetachFromOwner({}, go);
    if (!owned) return;
    if (target) {
        go->parent_ = target;
        target->children_.push_back(std::move(owned));
    } else {
        if (!scene) scene = engine.CreationScene({});
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    if (keepWorld) {
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of world scale 2 needs local scale 3.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    engine.RefreshActivation({}, go);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Goes down one name per round, comparing direct children only. For "Panel/Title" it steps into
// Panel, then looks for Title there. The first child of a matching name wins, with no return to a
// later namesake if the rest of the path fails. An empty path gives null, and "Panel/" gives
// Panel.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject()->children_)
            if (child->name() == head) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const std::vector<std::unique_ptr<GameObject>>* list =
        go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots_ : nullptr);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    std::vector<std::unique_ptr<GameObject>>* list =
        go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
    if (it == list->end()) return;
    const auto from = static_cast<std::size_t>(it - list->begin());
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size()) - 1));
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list->begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (from > to)
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(to),
                    list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

void Transform::SetAsLastSibling() {
    // Any index past the end works, since SetSiblingIndex clamps it to the last place.
    SetSiblingIndex(1 << 30);
}

}  // namespace engine
