#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Object;

/// Identifies one started routine or task; a default handle refers to none.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct RoutineState;
}

/// A timed routine written as a C++20 coroutine: `Routine Blink() { co_await WaitForSeconds{0.5f}; ... }`.
/// Nothing runs until it is started (Behaviour::StartRoutine or Tasks::Run). Inside a routine,
/// `co_await OtherRoutine()` runs the other one to its end first; its exception passes on to the caller.
/// Parameters are copied into the routine; a lambda routine must not capture by reference what may
/// end before it does (pass values or weak handles as parameters instead).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

/// Main-loop tasks are routines owned by the engine rather than by a behaviour.
using Task = Routine;

/// Waits this many seconds of game time (stands still while the time scale is 0). Waits at least one frame.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of unscaled time. Waits at least one frame.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after that frame's Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after LateUpdate and drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the predicate is true (checked once per frame, after Update).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the predicate is false.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Fire-and-forget work on the main loop. Exceptions that escape a task are caught and logged.
class Tasks {
public:
    /// Starts the task at once, up to its first wait. With an owner, the task ends when the owner is
    /// destroyed.
    static RoutineHandle Run(Task task, const Object* owner = nullptr);
    /// Runs `call` after `seconds` of game time.
    static RoutineHandle Delay(float seconds, std::function<void()> call, const Object* owner = nullptr);
    static void Stop(RoutineHandle handle);
    /// True while the routine or task has neither finished nor been stopped.
    static bool IsRunning(RoutineHandle handle);
};

}  // namespace engine
