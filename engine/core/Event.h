#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A multicast event, for static events as well as members. A subscription is keyed by its
/// subscriber and its handler: subscribing the same pair again keeps one entry. A subscriber that is
/// an engine object is held by a checked handle, so once destroyed it is dropped and never called.
/// Adding or removing during dispatch is safe: a removed handler is not called again, an added one
/// is called from the next dispatch on. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes a member function of subscriber (or of one of its bases).
    template <class T, class U, class R>
    void Add(T* subscriber, R (U::*method)(Args...)) {
        static_assert(std::is_void_v<R>, "handlers return void");
        static_assert(std::is_base_of_v<U, T>, "the method must belong to the subscriber's class");
        if (!subscriber) return;
        U* self = subscriber;
        AddEntry(subscriber, IsObject<T>(subscriber), MethodKey(method),
                 [self, method](Args... args) { (self->*method)(args...); });
    }
    /// Subscribes a callable on behalf of subscriber (usually `this`). The handler's identity is its
    /// type: one entry per subscriber and lambda expression, so the same expression added again (even
    /// with other captures) keeps the first entry.
    template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    void Add(T* subscriber, F&& handler) {
        if (!subscriber) return;
        AddEntry(subscriber, IsObject<T>(subscriber), TypeKey<std::decay_t<F>>(),
                 Handler(std::forward<F>(handler)));
    }
    /// Subscribes a free (static) function.
    void Add(void (*function)(Args...)) {
        if (!function) return;
        AddEntry(nullptr, nullptr, FunctionKey(function), Handler(function));
    }

    template <class T, class U, class R>
    void Remove(T* subscriber, R (U::*method)(Args...)) {
        RemoveWhere([&](const Entry& e) {
            return e.subscriber == static_cast<const void*>(subscriber) && e.key == MethodKey(method);
        });
    }
    template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    void Remove(T* subscriber, const F&) {
        RemoveWhere([&](const Entry& e) {
            return e.subscriber == static_cast<const void*>(subscriber) &&
                   e.key == TypeKey<std::decay_t<F>>();
        });
    }
    void Remove(void (*function)(Args...)) {
        RemoveWhere(
            [&](const Entry& e) { return e.subscriber == nullptr && e.key == FunctionKey(function); });
    }
    /// Removes every subscription of subscriber.
    void RemoveAll(const void* subscriber) {
        RemoveWhere([&](const Entry& e) { return e.subscriber == subscriber; });
    }
    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }

    /// Calls every live subscription in subscription order. A handler's exception passes to the caller.
    void Invoke(Args... args) {
        ++depth_;
        struct Exit {
            Event* e;
            ~Exit() {
                if (--e->depth_ == 0) e->Compact();
            }
        } exit{this};
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry* entry = entries_[i].get();
            if (entry->removed) continue;
            if (entry->hasObject && !detail::IsLive(entry->object)) {
                entry->removed = true;
                continue;
            }
            entry->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Live subscriptions.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            if (!e->removed && (!e->hasObject || detail::IsLive(e->object))) ++n;
        return n;
    }
    bool HasSubscribers() const { return Count() > 0; }

private:
    struct Key {
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        const void* subscriber = nullptr;
        bool hasObject = false;
        ObjectId object;
        Key key;
        Handler handler;
        bool removed = false;
    };

    template <class T>
    static const Object* IsObject(T* subscriber) {
        if constexpr (std::is_base_of_v<Object, T>)
            return subscriber;
        else
            return nullptr;
    }
    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "unexpected member pointer size");
        Key k{typeid(M), {}};
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        return k;
    }
    template <class F>
    static Key TypeKey() {
        return Key{typeid(F), {}};
    }
    static Key FunctionKey(void (*function)(Args...)) {
        Key k{typeid(function), {}};
        std::memcpy(k.bytes.data(), &function, sizeof(function));
        return k;
    }

    void AddEntry(const void* subscriber, const Object* object, Key key, Handler handler) {
        for (const auto& e : entries_)
            if (!e->removed && e->subscriber == subscriber && e->key == key &&
                (!e->hasObject || detail::IsLive(e->object)))
                return;
        auto entry = std::make_unique<Entry>();
        entry->subscriber = subscriber;
        if (object) {
            entry->hasObject = true;
            entry->object = object->objectId();
        }
        entry->key = key;
        entry->handler = std::move(handler);
        entries_.push_back(std::move(entry));
    }

    template <class Pred>
    void RemoveWhere(Pred&& pred) {
        for (auto& e : entries_)
            if (!e->removed && pred(*e)) e->removed = true;
        if (depth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
            return e->removed || (e->hasObject && !detail::IsLive(e->object));
        });
    }

    // Entries are boxed so a handler keeps its address while others are added during dispatch.
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace engine
