#pragma once

#include <cstdint>

namespace engine {

/// Identity of an engine object: context, slot and the slot's generation when it was made.
struct ObjectId {
    std::uint32_t context = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

class Engine;

namespace detail {
/// True while the object with this id has not been torn down in its context.
bool IsLive(ObjectId id);
}  // namespace detail

/// Base of everything the engine owns and hands out weak handles to (game objects and components).
/// Construct only while an engine context exists; the context's slot table makes handles checkable.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }
    /// Stable number of this object within its context (its slot and generation packed).
    std::uint64_t GetInstanceID() const {
        return (static_cast<std::uint64_t>(id_.generation) << 32) | id_.index;
    }
    /// False once the object was torn down; true until the end of the frame in which Destroy was called.
    bool IsAlive() const { return detail::IsLive(id_); }
    /// The engine context the object was made in; throws std::logic_error once that context is gone.
    Engine& context() const;

protected:
    Object();

private:
    friend class Engine;
    ObjectId id_;
    bool registered_ = false;
};

/// Destroys a game object (with its children) or a component at the end of the current frame.
/// Null and already destroyed objects are ignored.
void Destroy(Object* object);

/// True when the pointer is non-null and its object has not been torn down.
inline bool IsAlive(const Object* object) {
    return object != nullptr && object->IsAlive();
}

}  // namespace engine
