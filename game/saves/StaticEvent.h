#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// A process-wide multicast event: handlers run in subscription order. A handler may remove
/// itself or others while the event runs; handlers added meanwhile run from the next raise on.
template <typename... Args>
class StaticEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    /// Adds a handler; the token removes it.
    Token Add(Handler handler) {
        handlers_.push_back({++last_, std::move(handler)});
        return last_;
    }
    void Remove(Token token) {
        for (auto& entry : handlers_) {
            if (entry.token == token) entry.token = 0;
        }
        if (depth_ == 0) Compact();
    }
    bool HasSubscribers() const {
        for (const auto& entry : handlers_) {
            if (entry.token != 0) return true;
        }
        return false;
    }
    void Clear() {
        for (auto& entry : handlers_) entry.token = 0;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].token == 0) continue;
            Handler handler = handlers_[i].handler;  // the entry may move while it runs
            handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    void Compact() { std::erase_if(handlers_, [](const Entry& entry) { return entry.token == 0; }); }

    std::vector<Entry> handlers_;
    Token last_ = 0;
    int depth_ = 0;
};
