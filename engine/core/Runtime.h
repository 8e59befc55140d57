#pragma once
// Runtime: the engine instance and its main loop. One is current at a time (Runtime::Current()); the
// static facades (Time, SceneManager, GameObject::Create...) act on it.
//
// A frame (Step):
//   1. clocks advance (scaled frame time bounded by maximumDeltaTime); main-thread dispatcher queue runs
//   2. LoopPhase::FrameStart hooks (input, web polling); pending scene loads/unloads are applied
//   3. pending Starts; fixed steps: while the accumulated scaled time holds a fixed step:
//        pending Starts, FixedUpdate of every behaviour, LoopPhase::FixedStepPostScripts hooks
//        (physics simulate + contact/trigger messages), routines waiting for WaitForFixedUpdate
//      (no steps at time scale 0; inside a step Time::deltaTime() == fixedDeltaTime)
//   4. LoopPhase::PreUpdate hooks; pending Starts; Update
//   5. routines (next frame, seconds, realtime, until/while, async operations); timed calls (Invoke)
//   6. LoopPhase::PostUpdate hooks (animators); pending Starts; LateUpdate
//   7. LoopPhase::PostLateUpdate hooks (audio, render); routines waiting for WaitForEndOfFrame
//   8. LoopPhase::EndOfFrame hooks; delayed and end-of-frame destroys take effect
// Every callback and hook is guarded: a fault is logged and the loop goes on.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/EngineSystem.h"
#include "engine/core/RuntimeSettings.h"

namespace engine {

namespace detail {
class RuntimeImpl;
}

enum class LoopPhase { FrameStart, FixedStepPostScripts, PreUpdate, PostUpdate, PostLateUpdate, EndOfFrame };

using HookId = std::uint64_t;

class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    // Quits: OnApplicationQuit, then every object (kept ones too) is destroyed with its callbacks, then
    // the systems, then worker threads are joined.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // One frame of `frameDeltaSeconds` on the virtual clock (negative reads 0).
    void Step(float frameDeltaSeconds);
    void Step();  // settings().frameDeltaTime
    void RunFrames(int frames, float frameDeltaSeconds = -1.0f);
    // Frames until at least `seconds` of unscaled virtual time passed; stops early on Application::Quit().
    void RunFor(float seconds, float frameDeltaSeconds = -1.0f);
    // Frames until `done` answers true (checked after each frame) or `maxSeconds` passed; the answer.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds, float frameDeltaSeconds = -1.0f);

    // Lower `order` runs first within a phase; equal orders keep registration order.
    HookId AddHook(LoopPhase phase, std::function<void()> fn, int order = 0, std::string name = {});
    void RemoveHook(HookId id);

    template <class T>
    T& GetSystem() {
        if (EngineSystem* s = FindSystemRaw(typeid(T))) return static_cast<T&>(*s);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddSystemRaw(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystemRaw(typeid(T)));
    }

    const RuntimeSettings& settings() const;
    bool quitRequested() const;
    void RequestQuit();
    int frameCount() const;
    // Raises OnApplicationPause / OnApplicationFocus on every active behaviour.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);

    detail::RuntimeImpl& impl() { return *impl_; }

private:
    EngineSystem* FindSystemRaw(std::type_index type) const;
    void AddSystemRaw(std::type_index type, std::unique_ptr<EngineSystem> system);
    std::unique_ptr<detail::RuntimeImpl> impl_;
};

}  // namespace engine
