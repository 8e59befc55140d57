#pragma once
// MonoBehaviour: base of game scripts. Override the callbacks you need (never call the MonoBehaviour base
// versions of FixedUpdate/Update/LateUpdate: they mark the callback as unused so the loop skips it).
//
// Order per frame: Start (once, before the first FixedUpdate/Update of the component; on a scene load
// every Awake runs before any Start), FixedUpdate (per fixed step), Update, LateUpdate.
// Objects that are inactive get no callbacks; disabled behaviours get no per-frame callbacks.
//
// Methods callable by name (SendMessage, BroadcastMessage, Invoke) are registered with RegisterMethod,
// usually in the constructor:  RegisterMethod("OnTrickEnd", &Rider::OnTrickEnd);
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"

namespace engine {

class Collision;  // physics module
class Collider;   // physics module

namespace detail {
struct MonoAccess;
void LogMethodArgumentError(std::string_view method, bool missing);
// Reads numbers across int/float/double/bool; false when the held type does not fit.
bool AnyToArithmetic(const std::any& a, double& out);
}  // namespace detail

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour* asMonoBehaviour() override { return this; }
    MonoBehaviour();
    MonoBehaviour(const MonoBehaviour& other);
    ~MonoBehaviour() override;

    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    // Physics messages (delivered by the physics module after each fixed step's simulation).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnJointBreak(float breakForce) { (void)breakForce; }
    // Animation module: inverse-kinematics pass of an animator layer.
    virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }
    virtual void OnAnimatorMove() {}
    // Application state.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}

    // Callback order across behaviours: lower runs first; equal values keep the order they were enabled in.
    virtual int executionOrder() const { return 0; }

    // --- Routines. Stopped when the component is destroyed or its object deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    // From inside one of this component's routines this stops that routine too (after its current step).
    void StopAllCoroutines();

    // --- Timed calls of registered methods, in game time. They run only while the component exists.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // --- Methods callable by name. A member-function registration keeps working on instantiated copies.
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        static_assert(std::is_base_of_v<MonoBehaviour, T>);
        AddMethod(std::move(name),
                  [method](MonoBehaviour& self, const std::any*) { (static_cast<T&>(self).*method)(); });
    }
    template <class T, class A>
    void RegisterMethod(std::string name, void (T::*method)(A)) {
        static_assert(std::is_base_of_v<MonoBehaviour, T>);
        std::string label = name;
        AddMethod(std::move(name), [method, label](MonoBehaviour& self, const std::any* arg) {
            using D = std::decay_t<A>;
            if (!arg || !arg->has_value()) {
                detail::LogMethodArgumentError(label, true);
                return;
            }
            if (const D* v = std::any_cast<D>(arg)) {
                (static_cast<T&>(self).*method)(*v);
                return;
            }
            if constexpr (std::is_arithmetic_v<D>) {
                double d = 0;
                if (detail::AnyToArithmetic(*arg, d)) {
                    (static_cast<T&>(self).*method)(static_cast<D>(d));
                    return;
                }
            }
            detail::LogMethodArgumentError(label, false);
        });
    }
    // A bound callable; on an instantiated copy it still calls what it captured.
    void RegisterMethod(std::string name, std::function<void()> fn);
    bool HasMethod(std::string_view name) const;
    // Calls the registered method; false when there is none. `arg` may be null.
    bool CallMethod(std::string_view name, const std::any* arg = nullptr);

    static void print(std::string_view message);

private:
    friend struct detail::MonoAccess;
    using MethodFn = std::function<void(MonoBehaviour&, const std::any*)>;
    struct Method {
        std::string name;
        MethodFn fn;
    };
    void AddMethod(std::string name, MethodFn fn);

    std::vector<Method> methods_;
    std::uint64_t hostId_ = 0;
    std::uint8_t callbackMask_ = 0xFF;
    bool startCalled_ = false;
    bool startQueued_ = false;
    int listIndex_ = -1;  // slot in the runtime's behaviour list, -1 when not listed
};

}  // namespace engine
