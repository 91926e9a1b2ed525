/*
 * Creates game objects, attaches their components and searches the active hierarchy. A new object
 * gets its transform first and is then moved into its parent's child list or a scene's root list,
 * which owns it; the returned pointer does not. Attach keeps the transform in the first component
 * slot and reports other components to the engine. Searches by name or tag share a depth-first
 * walk that skips inactive subtrees.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Components are popped one by one because vector::clear does not promise a destruction order.
GameObject::~GameObject() {
    // Children first, then components with the transform last, so nothing sees a half-freed parent.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    // A parent from another context would mix objects of two engines in one tree, so it is dropped
    // and the new object becomes a root.
    if (parent && (!parent->IsAlive() || &parent->context() != &engine)) {
        Log::Error("GameObject::Create: the parent of \"" + name +
                   "\" is gone or belongs to another engine context");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->Attach(std::make_unique<Transform>(), true);
    if (parent && parent->gameObject()) {
        go->parent_ = parent->gameObject();
        go->parent_->children_.push_back(std::move(owned));
    } else {
        Scene* scene = engine.CreationScene({});
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return go;
}

// Takes ownership even on failure. A component registers with the context current at its
// construction, so its id differs when this object belongs to another one; it is then destroyed on
// return, and the caller must not use its raw pointer after false.
bool GameObject::Attach(std::unique_ptr<Component> component, bool isTransform) {
    Component* raw = component.get();
    if (raw->objectId().context != objectId().context) {
        Log::Error("AddComponent on \"" + name_ + "\": the object belongs to another engine context");
        return false;
    }
    raw->gameObject_ = this;
    if (isTransform) {
        auto* t = static_cast<Transform*>(raw);
        if (transform_) {
            // The replacement copies the old transform's state and takes over index 0. The old one
            // is moved out first and handed to Retire, since assigning over the slot would destroy
            // it on the spot.
            t->CopyFrom(*transform_);
            auto old = std::move(components_.front());
            components_.front() = std::move(component);
            transform_ = t;
            context().Retire({}, std::move(old));
        } else {
            components_.insert(components_.begin(), std::move(component));
            transform_ = t;
        }
        return true;
    }
    components_.push_back(std::move(component));
    context().OnComponentAdded({}, this, raw);
    return true;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    context().RefreshActivation({}, this);
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return go->scene_;
}

namespace {

// Matches the first segment against root itself and leaves the rest to Transform::Find. For
// "Canvas/Popup/Title", root must be named "Canvas" and "Popup/Title" is looked up from its
// transform. A path without a slash can match only root.
GameObject* FindByPath(GameObject* root, std::string_view path) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->name() != head) return nullptr;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

template <class Pred>
void VisitActive(GameObject* go, Pred&& pred, bool& stop) {
    // An inactive object ends the descent, so a walk begun at a root visits only objects active in
    // the hierarchy. When pred returns false, stop carries that up through the recursion and ends
    // the sibling loops too.
    if (stop || !go->activeSelf()) return;
    if (!pred(go)) {
        stop = true;
        return;
    }
    for (int i = 0; i < go->transform()->childCount() && !stop; ++i)
        VisitActive(go->transform()->GetChild(i)->gameObject(), pred, stop);
}

// The first answer `match` gives, over the active objects of every root in turn, depth first.
template <class Match>
GameObject* FirstActive(Match&& match) {
    GameObject* found = nullptr;
    for (GameObject* root : detail::AllRoots()) {
        // Reset for each root, as a set flag would make VisitActive return at once.
        bool stop = false;
        VisitActive(
            root,
            [&](GameObject* go) {
                found = match(go);
                return found == nullptr;
            },
            stop);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    std::string_view path = nameOrPath;
    bool rooted = path.front() == '/';
    if (rooted) path.remove_prefix(1);
    if (path.find('/') != std::string_view::npos) {
        // A path: from a root when it starts with '/', else from any active object.
        if (rooted) {
            for (GameObject* root : detail::AllRoots()) {
                GameObject* found = FindByPath(root, path);
                if (found && found->activeInHierarchy()) return found;
            }
            return nullptr;
        }
        return FirstActive([&](GameObject* go) -> GameObject* {
            // The walk vouches only for go. The object at the end of the path may be inactive or
            // lie below an inactive one, so it is checked separately.
            GameObject* g = FindByPath(go, path);
            return g && g->activeInHierarchy() ? g : nullptr;
        });
    }
    return FirstActive([&](GameObject* go) { return go->name() == path ? go : nullptr; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstActive([&](GameObject* go) { return go->CompareTag(tag) ? go : nullptr; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : detail::AllRoots()) {
        bool stop = false;
        VisitActive(
            root,
            [&](GameObject* go) {
                if (go->CompareTag(tag)) out.push_back(go);
                return true;
            },
            stop);
    }
    return out;
}

}  // namespace engine
