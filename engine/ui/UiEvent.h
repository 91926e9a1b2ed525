#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// A list of handlers a widget raises (a click, a value change). Handlers added or removed while it is
/// being raised take effect from the next raise; a removed handler is never called after its removal.
template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler and returns its id for `RemoveListener`.
    int AddListener(Handler handler) {
        const int id = ++nextId_;
        entries_.push_back({id, std::move(handler), {}, false});
        return id;
    }
    /// Adds a handler that belongs to `owner`: once the owner is destroyed it is dropped, never called.
    int AddListener(Object* owner, Handler handler) {
        const int id = ++nextId_;
        entries_.push_back({id, std::move(handler), Ref<Object>(owner), true});
        return id;
    }
    void RemoveListener(int id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.handler = nullptr;
        }
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.handler = nullptr;
        if (depth_ == 0) Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_) n += e.handler && (!e.owned || e.owner) ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the handler may remove itself or add others while it runs.
            if (entries_[i].owned && !entries_[i].owner) entries_[i].handler = nullptr;
            Handler h = entries_[i].handler;
            if (h) h(args...);
        }
        --depth_;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler handler;
        Ref<Object> owner;
        bool owned;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> entries_;
    int nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
