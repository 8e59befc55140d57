/*
 * Gives scripts coroutines, timed calls and methods callable by name. Coroutines are handed to the
 * runtime under this component's hostId_, and timed calls join a list shared by all components,
 * where a Ref to the target tells them apart. The method table belongs to the component and must
 * hold a name before Invoke accepts it. With no runtime, starting does nothing and the queries
 * answer false.
 */
#include "engine/core/MonoBehaviour.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

namespace detail {
// Atomic, so components constructed on different threads get different ids. Counting starts at 1,
// which leaves 0 as the field's unset value.
std::uint64_t NextHostId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

void LogMethodArgumentError(std::string_view method, bool missing) {
    if (missing)
        Debug::LogError("Method '" + std::string(method) + "' needs an argument, none was sent");
    else
        Debug::LogError("Method '" + std::string(method) + "' was sent an argument of the wrong type");
}

// any_cast matches the exact type only, so each supported type is tried in turn. Others, such as
// short or unsigned long, return false and leave out unchanged. Very large long long values lose
// precision in the double.
bool AnyToArithmetic(const std::any& a, double& out) {
    if (auto* i = std::any_cast<int>(&a)) return out = *i, true;
    if (auto* f = std::any_cast<float>(&a)) return out = *f, true;
    if (auto* d = std::any_cast<double>(&a)) return out = *d, true;
    if (auto* b = std::any_cast<bool>(&a)) return out = *b ? 1.0 : 0.0, true;
    if (auto* l = std::any_cast<long>(&a)) return out = static_cast<double>(*l), true;
    if (auto* ll = std::any_cast<long long>(&a)) return out = static_cast<double>(*ll), true;
    if (auto* u = std::any_cast<unsigned>(&a)) return out = *u, true;
    return false;
}
}  // namespace detail

MonoBehaviour::MonoBehaviour() : hostId_(detail::NextHostId()) {}
// The copy takes the registered methods but a fresh host id, so stopping the routines of one
// leaves the other's running. The callback mask, start flags and list slot aren't copied and begin
// at their defaults.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& other)
    : Behaviour(other), methods_(other.methods_), hostId_(detail::NextHostId()) {}
MonoBehaviour::~MonoBehaviour() {
    // Normally stopped at destruction already; this covers components that never joined a runtime.
    if (detail::RuntimeImpl* rt = detail::Impl(); rt && !rt->shuttingDown) rt->routines.StopHost(hostId_);
}

// Reaching this body means there is no override, or that one called its base. The bit is cleared
// in callbackMask_, which starts with all bits set; Update and LateUpdate work the same way.
void MonoBehaviour::FixedUpdate() {
    callbackMask_ &= static_cast<std::uint8_t>(~detail::kMaskFixedUpdate);
}
void MonoBehaviour::Update() {
    callbackMask_ &= static_cast<std::uint8_t>(~detail::kMaskUpdate);
}
void MonoBehaviour::LateUpdate() {
    callbackMask_ &= static_cast<std::uint8_t>(~detail::kMaskLateUpdate);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    // An invalid routine yields an empty handle without a log entry.
    if (!routine.valid()) return {};
    detail::RuntimeImpl* rt = detail::ImplOrLog("StartCoroutine");
    if (!rt) return {};
    // Only the object's active state counts here; a disabled behaviour on an active object can
    // still start routines.
    if (destroyed() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return Coroutine(rt->routines.Start(hostId_, name(), std::move(routine)));
}

void MonoBehaviour::StopCoroutine(Coroutine c) {
    if (!c) return;
    // The handle's id alone selects the routine; it isn't checked against this component's host
    // id.
    if (detail::RuntimeImpl* rt = detail::Impl()) rt->routines.Stop(c.id());
}

void MonoBehaviour::StopAllCoroutines() {
    if (detail::RuntimeImpl* rt = detail::Impl()) rt->routines.StopHost(hostId_);
}

void MonoBehaviour::Invoke(std::string_view method, float delaySeconds) {
    // A repeat rate of 0 marks a single call.
    InvokeRepeating(method, delaySeconds, 0.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRateSeconds) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("Invoke");
    if (!rt || destroyed()) return;
    // The name is checked when scheduling, so register the method first.
    if (!HasMethod(method)) {
        Debug::LogError("Trying to Invoke method: " + name() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    // Zero passes because Invoke relies on it; negative and tiny positive rates are refused.
    if (repeatRateSeconds < 0.0f || (repeatRateSeconds > 0.0f && repeatRateSeconds < 1e-5f)) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001");
        return;
    }
    detail::InvokeEntry e;
    // A Ref instead of a raw pointer: it reads empty once the component is destroyed, so the entry
    // can't reach a dead target.
    e.target = Ref<MonoBehaviour>(this);
    e.method = std::string(method);
    // Absolute game time: at time 12, a delay of 0.5 is due at 12.5 and a delay of -3 at 12.
    e.due = rt->time.time + std::max(0.0f, delaySeconds);
    e.repeat = repeatRateSeconds;
    rt->invokes.push_back(std::move(e));
}

void MonoBehaviour::CancelInvoke() {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return;
    // Entries are marked, not erased, so the list doesn't shift even when an invoked method
    // cancels calls. IsInvoking skips marked entries for this reason.
    for (auto& e : rt->invokes)
        if (e.target.Get() == this) e.cancelled = true;
}

void MonoBehaviour::CancelInvoke(std::string_view method) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return;
    for (auto& e : rt->invokes)
        if (e.target.Get() == this && e.method == method) e.cancelled = true;
}

bool MonoBehaviour::IsInvoking() const {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return false;
    for (auto& e : rt->invokes)
        if (!e.cancelled && e.target.Get() == this) return true;
    return false;
}

bool MonoBehaviour::IsInvoking(std::string_view method) const {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return false;
    for (auto& e : rt->invokes)
        if (!e.cancelled && e.target.Get() == this && e.method == method) return true;
    return false;
}

// Registering an existing name replaces its function in place, so names stay unique and lookups
// can stop at the first match.
void MonoBehaviour::AddMethod(std::string name, MethodFn fn) {
    for (auto& m : methods_) {
        if (m.name == name) {
            m.fn = std::move(fn);
            return;
        }
    }
    methods_.push_back({std::move(name), std::move(fn)});
}

void MonoBehaviour::RegisterMethod(std::string name, std::function<void()> fn) {
    // The wrapper ignores both the component and any argument sent. An empty fn still counts as
    // registered, but calling it does nothing.
    AddMethod(std::move(name), [fn = std::move(fn)](MonoBehaviour&, const std::any*) {
        if (fn) fn();
    });
}

bool MonoBehaviour::HasMethod(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name == name) return true;
    return false;
}

// True means the name was found, not that the method ran: a registered wrapper that rejects its
// argument logs an error and the result is still true.
bool MonoBehaviour::CallMethod(std::string_view name, const std::any* arg) {
    for (auto& m : methods_) {
        if (m.name == name) {
            MethodFn fn = m.fn;  // the method may register or replace methods while it runs
            fn(*this, arg);
            return true;
        }
    }
    return false;
}

void MonoBehaviour::print(std::string_view message) {
    Debug::Log(message);
}

}  // namespace engine
