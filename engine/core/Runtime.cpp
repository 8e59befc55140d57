/*
 * Keeps a process-wide pointer to the current engine instance and forwards public calls to the
 * implementation object each instance owns. Construction makes the new instance current and
 * remembers the one before it; destroying the current one puts its predecessor back, so instances
 * nest like a stack. The Run loops advance the virtual clock by repeating Step until a count, a
 * time, a predicate or a quit request ends them.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/detail/AppState.h"
#include "engine/core/detail/RuntimeImpl.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

namespace detail {
RuntimeImpl* Impl() noexcept {
    return g_current ? &g_current->impl() : nullptr;
}

RuntimeImpl* ImplOrLog(const char* what) {
    RuntimeImpl* rt = Impl();
    if (!rt) Debug::LogError(std::string(what) + ": no engine Runtime is running");
    return rt;
}
}  // namespace detail

Runtime::Runtime(RuntimeSettings settings) {
    if (g_current) Debug::LogWarning("A second Runtime was created; it replaces the current one until destroyed");
    detail::ResetApp(settings);
    // Read before the settings overwrite it, so that the destructor can put the earlier flag back.
    bool console = Debug::consoleOutput();
    Debug::set_consoleOutput(settings.logToConsole);
    Random::InitState(settings.randomSeed);
    impl_ = std::make_unique<detail::RuntimeImpl>(this, std::move(settings));
    impl_->previous = g_current;
    impl_->consoleBefore = console;
    g_current = this;
    log::SetFrame(0);
}

Runtime::~Runtime() {
    // Both values are copied out because impl_ is gone when they are needed. g_current changes
    // only after Shutdown, so callbacks raised on the way down still reach a current runtime
    // through Impl().
    Runtime* previous = impl_->previous;
    bool console = impl_->consoleBefore;
    impl_->Shutdown();
    impl_.reset();
    Debug::set_consoleOutput(console);
    if (g_current == this) {
        g_current = previous;
        log::SetFrame(previous != nullptr ? previous->frameCount() : -1);
    }
}

Runtime* Runtime::Current() {
    return g_current;
}

void Runtime::Step(float frameDeltaSeconds) {
    if (g_current != this) {
        Debug::LogError("Runtime::Step on a Runtime that is not the current one");
        return;
    }
    impl_->Step(frameDeltaSeconds);
}

void Runtime::Step() {
    Step(impl_->settings.frameDeltaTime);
}

void Runtime::RunFrames(int frames, float dt) {
    // Only a negative dt selects the configured step here; zero is kept and runs frames in which
    // the virtual clock stands still.
    if (dt < 0) dt = impl_->settings.frameDeltaTime;
    for (int i = 0; i < frames && !impl_->quitRequested; ++i) Step(dt);
}

void Runtime::RunFor(float seconds, float dt) {
    if (dt <= 0) dt = impl_->settings.frameDeltaTime;
    // The configured step may itself be zero, and then the clock would never reach the end time.
    if (dt <= 0) dt = 1.0f / 60.0f;
    // The slack absorbs rounding in the summed clock. From 0 with seconds = 1, end is 0.999999, so
    // a sum of 0.9999999 stops the loop instead of costing one more frame.
    double end = impl_->time.unscaledTime + seconds - 1e-6;
    while (impl_->time.unscaledTime < end && !impl_->quitRequested) Step(dt);
}

bool Runtime::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
    if (dt <= 0) dt = impl_->settings.frameDeltaTime;
    if (dt <= 0) dt = 1.0f / 60.0f;
    double end = impl_->time.unscaledTime + maxSeconds;
    // Asked before the first frame, so a condition that already holds costs no frame.
    if (done && done()) return true;
    while (impl_->time.unscaledTime < end && !impl_->quitRequested) {
        Step(dt);
        if (done && done()) return true;
    }
    return false;
}

HookId Runtime::AddHook(LoopPhase phase, std::function<void()> fn, int order, std::string name) {
    detail::Hook h;
    h.id = impl_->nextHookId++;
    h.phase = phase;
    h.order = order;
    h.seq = h.id;
    h.fn = std::move(fn);
    h.name = std::move(name);
    HookId id = h.id;
    // A running hook is used by reference into hooks, and growing that vector could move it. The
    // addition waits until RunHooks next starts at depth zero.
    if (impl_->hookRunDepth > 0)
        impl_->pendingHooks.push_back(std::move(h));
    else
        impl_->hooks.push_back(std::move(h));
    impl_->hooksDirty = true;
    return id;
}

void Runtime::RemoveHook(HookId id) {
    for (auto* list : {&impl_->hooks, &impl_->pendingHooks})
        for (auto& h : *list)
            if (h.id == id) {
                // Only flagged, since erasing would shift entries under a running RunHooks loop.
                // The flag already stops further calls.
                h.removed = true;
                impl_->hooksDirty = true;
            }
}

const RuntimeSettings& Runtime::settings() const {
    return impl_->settings;
}
bool Runtime::quitRequested() const {
    return impl_->quitRequested;
}
void Runtime::RequestQuit() {
    impl_->quitRequested = true;
}
int Runtime::frameCount() const {
    return impl_->time.frameCount;
}

void Runtime::SetApplicationPaused(bool paused) {
    // Callbacks may create or destroy behaviours, so the walk uses a copy whose Refs read null for
    // the dead.
    std::vector<Ref<MonoBehaviour>> all;
    for (auto& b : impl_->behaviours)
        if (b.mb) all.emplace_back(b.mb);
    for (auto& r : all)
        if (MonoBehaviour* mb = r.Get())
            impl_->Guard("OnApplicationPause", mb, [&] { mb->OnApplicationPause(paused); });
    impl_->FlushGraveyard();
}

void Runtime::SetApplicationFocus(bool focused) {
    std::vector<Ref<MonoBehaviour>> all;
    for (auto& b : impl_->behaviours)
        if (b.mb) all.emplace_back(b.mb);
    for (auto& r : all)
        if (MonoBehaviour* mb = r.Get())
            impl_->Guard("OnApplicationFocus", mb, [&] { mb->OnApplicationFocus(focused); });
    impl_->FlushGraveyard();
}

EngineSystem* Runtime::FindSystemRaw(std::type_index type) const {
    for (auto& [t, s] : impl_->systems)
        if (t == type) return s.get();
    return nullptr;
}

void Runtime::AddSystemRaw(std::type_index type, std::unique_ptr<EngineSystem> system) {
    impl_->systems.emplace_back(type, std::move(system));
}

}  // namespace engine
