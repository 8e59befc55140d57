#pragma once
// For engine modules that call script callbacks themselves (collision messages, animation IK, UI
// events): runs fn so that a fault is logged and goes no further, and so that objects destroyed inside
// keep their memory until the callback has returned. Answers false when fn failed.
#include <exception>
#include <utility>

namespace engine {

class Object;

namespace detail {
void EnterCallback() noexcept;
void LeaveCallback() noexcept;
void LogCallbackFault(const char* what, const Object* who, const std::exception* e) noexcept;
}  // namespace detail

template <class F>
bool CallGuarded(const char* what, const Object* who, F&& fn) noexcept {
    detail::EnterCallback();
    bool ok = true;
    try {
        std::forward<F>(fn)();
    } catch (const std::exception& e) {
        detail::LogCallbackFault(what, who, &e);
        ok = false;
    } catch (...) {
        detail::LogCallbackFault(what, who, nullptr);
        ok = false;
    }
    detail::LeaveCallback();
    return ok;
}

}  // namespace engine
