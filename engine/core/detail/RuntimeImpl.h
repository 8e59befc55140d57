/*
 * Keeps the state of one runtime together, so that objects, scenes, behaviours, hooks, timed calls
 * and routines can be reached from one place by the code that steps the frame. Objects pass from
 * creation through wake, enable and start to Kill, which ends their identity first and leaves the
 * memory for a later flush. Work that would disturb a running loop waits in side lists such as
 * pendingAdds, pendingHooks and pendingDestroy. User code is meant to run through Guard, which
 * counts nesting and stops exceptions. The access structs at the end open fields of the object
 * classes to this code, without the checks or callbacks of a public setter.
 */
#pragma once
// Internal state of a Runtime and the lifecycle operations shared by the core's sources.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/WorkerPool.h"

namespace engine::detail {

// Running totals are doubles because small steps get lost in a float: past 65536 seconds
// neighbouring floats lie about 0.0078 apart, too coarse to add 0.02 accurately.
struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedUnscaledTime = 0;
    double accumulator = 0, levelLoadTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    // With these defaults, a delta of a third of a second holds 16 whole fixed steps of 0.02 s,
    // with about 0.013 s left over.
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f, timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    std::uint64_t fixedStepCount = 0;
};

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool keptObjects = false;  // the scene of objects kept across loads
    // Borrowed pointers: RuntimeImpl::objects owns the GameObjects, so an entry must be gone from
    // here before its object is freed.
    std::vector<GameObject*> roots;
};

struct Hook {
    HookId id = 0;
    LoopPhase phase = LoopPhase::FrameStart;
    int order = 0;
    std::uint64_t seq = 0;
    std::function<void()> fn;
    std::string name;
    // Marking an entry leaves the others in place; erasing it during a run would shift them under
    // the loop and could destroy the fn being called.
    bool removed = false;
};

struct InvokeEntry {
    // A Ref is looked up by slot and generation when used, so an entry can outlast its behaviour
    // without holding a dangling pointer.
    Ref<MonoBehaviour> target;
    std::string method;
    double due = 0;
    float repeat = 0;
    bool cancelled = false;
};

// Forwards to the base class's progress and completion calls, so the code that works off a
// PendingSceneOp can drive its op.
class SceneOperation : public AsyncOperation {
public:
    void SetProgressPublic(float p) { SetProgress(p); }
    void CompletePublic() { Complete(); }
};

struct PendingSceneOp {
    bool unload = false;
    std::string name;
    int sceneHandle = 0;  // unload target
    LoadSceneMode mode = LoadSceneMode::Single;
    // Shared, so the operation survives the removal of this queue entry while someone else still
    // holds it.
    std::shared_ptr<SceneOperation> op;
    int requestFrame = 0;
};

struct BehaviourEntry {
    MonoBehaviour* mb = nullptr;
    int order = 0;
    std::uint64_t seq = 0;
};

class RuntimeImpl {
public:
    explicit RuntimeImpl(Runtime* owner, RuntimeSettings s);
    ~RuntimeImpl();

    Runtime* owner;
    Runtime* previous = nullptr;
    bool consoleBefore = true;
    RuntimeSettings settings;
    // Must stay declared before routines: the scheduler keeps a TimeState pointer, and members are
    // destroyed in reverse order.
    TimeState time;
    bool quitRequested = false;
    bool shuttingDown = false;

    // --- objects
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null holes compacted at frame end
    std::size_t objectHoles = 0;
    // Keeps killed objects allocated until FlushGraveyard, since a method of the object may still
    // be on the stack when it is killed.
    std::vector<std::unique_ptr<Object>> graveyard;
    // Above zero while a Guard call is on the stack; a guarded callback that sets off another one
    // makes it 2.
    int callbackDepth = 0;

    GameObject* CreateGameObject(std::string name);
    void PlaceInScene(GameObject* go, int sceneHandle);  // as a root
    void RemoveFromRoots(GameObject* go);
    void SetSceneRecursive(GameObject* go, int sceneHandle);

    // --- lifecycle
    int buildDepth = 0;
    // Refs, because a component may be destroyed between being queued and FlushWakes.
    std::vector<Ref<Component>> queuedWakes;
    void OnComponentAttached(Component* c);
    void RefreshActive(GameObject* go, bool parentActive);  // recompute activeInHierarchy of a subtree
    void ActivateComponent(Component* c);                   // wake (now or queued) and enable if enabled
    void WakeAndEnable(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void FlushWakes();
    void Kill(Object* obj);  // destroy now (callbacks, identity gone, memory to graveyard)
    void KillGameObject(GameObject* go, bool detach);
    void KillComponent(Component* c);
    void FlushGraveyard();
    void RequestDestroy(Object* obj, float delay);
    void ProcessDestroys();
    // Here and in delayedDestroy the objects are held as Refs, because Kill can end one while its
    // request still waits.
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<std::pair<Ref<Object>, double>> delayedDestroy;

    // --- behaviours
    std::vector<BehaviourEntry> behaviours;
    // Kept apart until MergePendingBehaviours, as growing behaviours during a walk could
    // reallocate it and invalidate the loop's references.
    std::vector<BehaviourEntry> pendingAdds;
    int iterating = 0;
    std::size_t behaviourHoles = 0;
    std::uint64_t behaviourSeq = 0;
    std::vector<Ref<MonoBehaviour>> pendingStarts;
    void ListBehaviour(MonoBehaviour* mb);
    void UnlistBehaviour(MonoBehaviour* mb);
    void MergePendingBehaviours();
    void RunStarts();
    void RunBehaviourPhase(int maskBit);

    // --- scenes
    std::vector<std::unique_ptr<SceneData>> scenes;
    // Starts at 1 while the handle fields default to 0, so a default handle matches no numbered
    // scene.
    int nextSceneHandle = 1;
    int activeScene = 0;
    int keptScene = 0;
    int buildTargetScene = 0;
    std::vector<std::pair<std::string, SceneManager::Builder>> sceneBuilders;
    std::vector<PendingSceneOp> sceneOps;
    // The pointer stays valid when scenes grows, because the vector moves its unique_ptrs and not
    // the SceneData; it ends when that scene is erased.
    SceneData* FindScene(int handle);
    SceneData* NewScene(std::string name, int buildIndex);
    int TargetSceneForNewObjects();
    void ProcessSceneOps();
    void DoLoad(PendingSceneOp& op);
    void DoUnload(int handle);
    void SetActiveSceneHandle(int handle);

    // --- templates
    std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;

    // --- hooks
    std::vector<Hook> hooks;
    std::vector<Hook> pendingHooks;  // added while hooks run
    int hookRunDepth = 0;
    std::uint64_t nextHookId = 1;
    bool hooksDirty = false;
    void RunHooks(LoopPhase phase);

    // --- timed calls
    std::vector<InvokeEntry> invokes;
    void RunInvokes();

    // --- routines
    RoutineScheduler routines;

    // --- systems
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems;

    // --- workers
    WorkerPool& workers();
    // As the last data member it is destroyed first, while the state its tasks might use still
    // exists.
    std::unique_ptr<WorkerPool> workerPool;

    // --- frame
    void Step(float dt);
    void Shutdown();

    // Runs fn guarded: faults are logged with the context, never propagated.
    template <class F>
    void Guard(const char* what, const Object* who, F&& fn) {
        // Both handlers swallow the fault and fall through to the decrement, so the depth balances
        // whether fn returns or throws. This relies on LogFault not throwing.
        ++callbackDepth;
        try {
            fn();
        } catch (const std::exception& e) {
            LogFault(what, who, &e);
        } catch (...) {
            LogFault(what, who, nullptr);
        }
        --callbackDepth;
    }
    // A null e means the thrown value was not a std::exception and has no text to read; otherwise
    // e is valid just for the duration of the call.
    static void LogFault(const char* what, const Object* who, const std::exception* e);
};

void ClearMainThreadQueue();
RuntimeImpl* Impl() noexcept;              // current runtime's state, or null
RuntimeImpl* ImplOrLog(const char* what);  // logs an error when no runtime runs

// Writing through these references changes the stored flag and nothing else: setting enabledState
// runs no callback, so the caller does the enable or disable work itself.
struct ComponentAccess {
    static bool& awoken(Component* c) { return c->awoken_; }
    static bool& enabledState(Component* c) { return c->enabledState_; }
    static bool& destroyCalled(Component* c) { return c->destroyCalled_; }
    static bool& queuedWake(Component* c) { return c->queuedWake_; }
    static void setGameObject(Component* c, GameObject* g) { c->gameObject_ = g; }
    static ComponentCloner cloner(const Component* c) { return c->cloner_; }
    static void setCloner(Component* c, ComponentCloner f) { c->cloner_ = f; }
};
struct MonoAccess {
    static std::uint8_t& mask(MonoBehaviour* m) { return m->callbackMask_; }
    static bool& startCalled(MonoBehaviour* m) { return m->startCalled_; }
    static bool& startQueued(MonoBehaviour* m) { return m->startQueued_; }
    static int& listIndex(MonoBehaviour* m) { return m->listIndex_; }
    static std::uint64_t hostId(const MonoBehaviour* m) { return m->hostId_; }
};
struct GameObjectAccess {
    static std::unique_ptr<GameObject> Make(std::string name) {
        // make_unique needs a public constructor, so the Key argument is what marks the permitted
        // callers. Make itself adds the object to no list or scene; the caller owns it.
        return std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    }
    static std::vector<std::unique_ptr<Component>>& components(GameObject* g) { return g->components_; }
    static bool& activeInHierarchy(GameObject* g) { return g->activeInHierarchy_; }
    static int& sceneHandle(GameObject* g) { return g->sceneHandle_; }
    static bool& killing(GameObject* g) { return g->killing_; }
    static std::size_t& storeIndex(GameObject* g) { return g->storeIndex_; }
    static void setTransform(GameObject* g, Transform* t) { g->transform_ = t; }
    // Ownership moves into the GameObject, so a caller that needs the component afterwards must
    // take its raw pointer first.
    static void Attach(GameObject* g, std::unique_ptr<Component> c, ComponentCloner cloner) {
        g->Attach(std::move(c), cloner);
    }
};
// Opens one side of the link at a time. Moving a transform takes three edits, to the old parent's
// children, to parent and to the new parent's children, or the two directions disagree.
struct TransformAccess {
    static Transform*& parent(Transform* t) { return t->parent_; }
    static std::vector<Transform*>& children(Transform* t) { return t->children_; }
};

// Separate bits, so one byte holds a combination: 2 | 4 = 6 means Update and LateUpdate, and 6 & 1
// = 0 shows that FixedUpdate is absent.
constexpr std::uint8_t kMaskFixedUpdate = 1;
constexpr std::uint8_t kMaskUpdate = 2;
constexpr std::uint8_t kMaskLateUpdate = 4;

}  // namespace engine::detail

namespace engine {
struct ObjectAccess {
    // The flag is set before unregistering, so code reached from Unregister already finds the
    // object marked. Nothing is deleted here; the memory stays with its owner.
    static void MarkDestroyed(Object* o) {
        o->destroyed_ = true;
        o->Unregister();
    }
    static void SetPending(Object* o, bool v) { o->destroyPending_ = v; }
    static void LooseDestroy(Object* o) { o->OnLooseDestroy(); }
};
}  // namespace engine
