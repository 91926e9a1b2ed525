#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Position, rotation and scale of a game object relative to its parent, and its place in the hierarchy.
/// Every game object has exactly one (a RectTransform on UI objects).
class Transform : public Component {
public:
    Transform() = default;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation_ = Quaternion::Euler(deg); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    /// World-space position, rotation and (approximate, per axis) scale.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;

    /// Local point to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    /// Moves this object under parent (null: a root of its scene), as the last child. With keepWorld
    /// the world position, rotation and scale stay; otherwise the local values do. A parent inside
    /// this object's own subtree is refused with an error line.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const;
    /// The child at index, or null when out of range.
    Transform* GetChild(int index) const;
    /// A child by name, or a path of names below this ("Panel/Title"); inactive children included.
    Transform* Find(std::string_view nameOrPath) const;

    int GetSiblingIndex() const;
    /// Moves this object among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// Called on the new transform when a RectTransform replaces a plain one.
    void CopyFrom(const Transform& other);

private:
    friend class GameObject;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
