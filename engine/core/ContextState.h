#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct ContextSlotBase {
    virtual ~ContextSlotBase() = default;
};
template <class T>
struct ContextSlot final : ContextSlotBase {
    T value;
};
// One distinct address per type, the same in every translation unit.
template <class T>
inline const char contextKey = 0;

void* FindContextState(const void* key);
void* AddContextState(const void* key, std::unique_ptr<ContextSlotBase> slot, void* value);
}  // namespace detail

/// Whether an engine context exists (so ContextState can be used).
bool HasContext();

/// The current engine context's instance of T, default-constructed on first use and destroyed with
/// the context (newest first, after its scenes are torn down, with that context current). This is
/// where a subsystem keeps what would otherwise be a process-wide static: two contexts are two
/// devices that never see each other's values. Main thread only; throws std::logic_error when no
/// context exists.
template <class T>
T& ContextState() {
    if (void* found = detail::FindContextState(&detail::contextKey<T>)) return *static_cast<T*>(found);
    auto slot = std::make_unique<detail::ContextSlot<T>>();
    T* value = &slot->value;
    detail::AddContextState(&detail::contextKey<T>, std::move(slot), value);
    return *value;
}

}  // namespace engine
