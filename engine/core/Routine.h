#pragma once
// Routine: a step routine written as a C++20 coroutine.
//
//   engine::Routine Blink() {
//     while (true) { Toggle(); co_await engine::WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink());
//
// Starting a routine runs its first step at once, inside StartCoroutine, so chained state changes happen
// within one frame. The waits it may co_await are listed in Waits.h. A fault (exception) inside a routine
// is logged and ends that routine only. Lambda coroutines must not capture by reference anything that
// dies before the routine ends; member-function routines and by-value parameters are the safe forms.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Waits.h"

namespace engine {

class Routine;

namespace detail {
struct RoutineState;
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    Realtime,
    Until,
    While,
    FixedUpdate,
    EndOfFrame,
    Coroutine,
    AsyncOp,
    Child
};
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::uint64_t coroutine = 0;
    std::shared_ptr<AsyncOperation> op;
};
inline WaitSpec MakeWait(WaitKind kind) {
    WaitSpec s;
    s.kind = kind;
    return s;
}
void SetWait(RoutineState* state, WaitSpec&& spec);
// Starts the child frame on the parent's host; true when the parent must wait for it (it did not end at
// once). Takes ownership of the frame.
bool StartChild(RoutineState* parent, std::coroutine_handle<> child, void* childPromise);
bool IsCoroutineRunning(std::uint64_t id);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        struct WaitAwaiter {
            detail::WaitSpec spec;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h) { detail::SetWait(h.promise().state, std::move(spec)); }
            void await_resume() const noexcept {}
        };
        struct ReadyOrWaitAwaiter {
            detail::WaitSpec spec;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle h) { detail::SetWait(h.promise().state, std::move(spec)); }
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            Handle child;
            ChildAwaiter(Handle c) : child(c) {}
            ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, nullptr)) {}
            ChildAwaiter(const ChildAwaiter&) = delete;
            ~ChildAwaiter() {
                if (child) child.destroy();
            }
            bool await_ready() const noexcept { return !child; }
            bool await_suspend(Handle h) {
                Handle c = std::exchange(child, nullptr);
                return detail::StartChild(h.promise().state, c, &c.promise());
            }
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(NextFrame) const { return {detail::MakeWait(detail::WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(std::nullptr_t) const { return {detail::MakeWait(detail::WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(WaitForSeconds w) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::Seconds);
            s.seconds = w.seconds;
            return {std::move(s)};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::Realtime);
            s.seconds = w.seconds;
            return {std::move(s)};
        }
        WaitAwaiter await_transform(WaitUntil w) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::Until);
            s.predicate = std::move(w.predicate);
            return {std::move(s)};
        }
        WaitAwaiter await_transform(WaitWhile w) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::While);
            s.predicate = std::move(w.predicate);
            return {std::move(s)};
        }
        WaitAwaiter await_transform(WaitForFixedUpdate) const {
            return {detail::MakeWait(detail::WaitKind::FixedUpdate)};
        }
        WaitAwaiter await_transform(WaitForEndOfFrame) const {
            return {detail::MakeWait(detail::WaitKind::EndOfFrame)};
        }
        // Another routine started with StartCoroutine: continues at once when it has already ended.
        ReadyOrWaitAwaiter await_transform(Coroutine c) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::Coroutine);
            s.coroutine = c.id();
            return {std::move(s), !detail::IsCoroutineRunning(c.id())};
        }
        // A nested routine: started on the same host; stopping the parent stops it too.
        ChildAwaiter await_transform(Routine&& child) const { return ChildAwaiter(child.Release()); }
        // An asynchronous operation: continues at once when it is already done (or null).
        template <class T, std::enable_if_t<std::is_base_of_v<AsyncOperation, T>, int> = 0>
        ReadyOrWaitAwaiter await_transform(std::shared_ptr<T> op) const {
            detail::WaitSpec s = detail::MakeWait(detail::WaitKind::AsyncOp);
            bool ready = !op || op->isDone();
            s.op = std::move(op);
            return {std::move(s), ready};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const noexcept { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    Handle Release() noexcept { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle h) noexcept : handle_(h) {}
    void Reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

}  // namespace engine
