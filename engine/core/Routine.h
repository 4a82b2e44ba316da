#pragma once
// Timed sequences as C++20 coroutines.
//
//   engine::Routine FadeOut() {
//       while (level > 0.02f) { level -= step; co_await engine::NextFrame{}; }
//   }
//   ...
//   StartRoutine(FadeOut());
//
// A Routine does nothing until its component starts it with Component::StartRoutine, which runs
// the body at once up to its first wait. The frame loop then resumes it once per frame (after
// Update) when its wait is over. A wait never ends in the frame it began: even a zero-second
// wait resumes on the next frame. A timed wait ends on the first frame whose clock has reached
// its end (within a few microseconds, so that float frame times do not push it a frame late).
// A routine ends when its body returns, when it is stopped, when its object is deactivated or
// when its component is destroyed; a stop requested while the routine itself runs takes effect
// at its next suspension point. An exception escaping the body
// is logged and ends the routine.
//
// Coroutine parameters are copied into the frame: pass by value, and don't use capturing
// coroutine lambdas (their captures die with the lambda object).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int suspendFrame = 0;
        double until = 0.0;                 // game or real time to reach
        std::function<bool()> condition;    // WaitUntil
        Handle child;                       // awaited nested routine (owned)
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine starts it at once and continues the caller when it
    // has ended (in the same frame as its last step).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine so that its component can stop it. Default: none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits this many seconds of game time (scaled by Time::timeScale).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
