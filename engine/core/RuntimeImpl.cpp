/*
 * Carries out the frame and owns the state behind it: objects, scenes, behaviours, hooks, routines
 * and timed calls. User callbacks can create or destroy almost anything, so the code walks
 * snapshots of Ref handles or indexed lists whose removals leave holes and whose additions wait in
 * side lists. Killing an object ends its identity at once but moves its memory to the graveyard,
 * which is emptied only while no callback is on the stack. Step fixes the order of all this within
 * a frame, and Shutdown takes it down in dependency order.
 */
#include "engine/core/detail/RuntimeImpl.h"
#include "engine/core/HierarchyVersion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/AppState.h"
#include "engine/log/Log.h"

namespace engine::detail {

using CA = ComponentAccess;
using GA = GameObjectAccess;
using MA = MonoAccess;

RuntimeImpl::RuntimeImpl(Runtime* o, RuntimeSettings s) : owner(o), settings(std::move(s)), routines(&time) {
    // Unusable settings fall back to defaults: a fixedDeltaTime of 0 becomes 0.02, or 50 steps per
    // scaled second. A timeScale of 0 is accepted, because it means paused.
    time.fixedDeltaTime = settings.fixedDeltaTime > 0 ? settings.fixedDeltaTime : 0.02f;
    time.maximumDeltaTime = settings.maximumDeltaTime > 0 ? settings.maximumDeltaTime : 1.0f / 3.0f;
    time.timeScale = settings.timeScale >= 0 ? settings.timeScale : 1.0f;
    SceneData* kept = NewScene("DontDestroyOnLoad", -1);
    // This flag makes loads and unloads pass over the scene, so its objects last until Shutdown.
    kept->keptObjects = true;
    kept->loaded = true;
    keptScene = kept->handle;
    SceneData* first = NewScene("Untitled", -1);
    first->loaded = true;
    activeScene = first->handle;
}

RuntimeImpl::~RuntimeImpl() = default;

void RuntimeImpl::LogFault(const char* what, const Object* who, const std::exception* e) {
    std::string line = "Fault in ";
    line += what ? what : "callback";
    if (who) line += " of '" + who->name() + "'";
    line += ": ";
    line += e ? e->what() : "unknown exception";
    Debug::Write(LogType::Exception, line);
}

// ---------------------------------------------------------------- objects and scenes

SceneData* RuntimeImpl::FindScene(int handle) {
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* RuntimeImpl::NewScene(std::string name, int buildIndex) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle++;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    // Each SceneData has its own allocation, so pointers to it survive growth of the vector; they
    // end when DoUnload erases the entry.
    scenes.push_back(std::move(s));
    return scenes.back().get();
}

int RuntimeImpl::TargetSceneForNewObjects() {
    // The build target goes first so that objects made by a scene builder land in the scene under
    // construction, which is not yet marked loaded. After it come the active scene, another loaded
    // scene and finally a fresh one, so a usable handle always comes back.
    if (buildTargetScene && FindScene(buildTargetScene)) return buildTargetScene;
    if (SceneData* a = FindScene(activeScene); a && a->loaded) return activeScene;
    for (auto& s : scenes)
        if (!s->keptObjects && s->loaded) return s->handle;
    SceneData* s = NewScene("Untitled", -1);
    s->loaded = true;
    activeScene = s->handle;
    return s->handle;
}

GameObject* RuntimeImpl::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> up = GA::Make(std::move(name));
    GameObject* go = up.get();
    // The slot number lets KillGameObject find the owning pointer without a search; compaction in
    // FlushGraveyard has to rewrite it.
    GA::storeIndex(go) = objects.size();
    objects.push_back(std::move(up));
    PlaceInScene(go, TargetSceneForNewObjects());
    RefreshActive(go, true);
    return go;
}

void RuntimeImpl::PlaceInScene(GameObject* go, int handle) {
    SceneData* s = FindScene(handle);
    if (!s) s = FindScene(TargetSceneForNewObjects());
    SetSceneRecursive(go, s->handle);
    s->roots.push_back(go);
}

void RuntimeImpl::RemoveFromRoots(GameObject* go) {
    if (SceneData* s = FindScene(GA::sceneHandle(go))) {
        auto it = std::find(s->roots.begin(), s->roots.end(), go);
        if (it != s->roots.end()) s->roots.erase(it);
    }
}

void RuntimeImpl::SetSceneRecursive(GameObject* go, int handle) {
    GA::sceneHandle(go) = handle;
    for (Transform* c : go->transform()->children()) SetSceneRecursive(c->gameObject(), handle);
}

// ---------------------------------------------------------------- lifecycle

void RuntimeImpl::OnComponentAttached(Component* c) {
    if (c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

void RuntimeImpl::ActivateComponent(Component* c) {
    if (c->destroyed()) return;
    // During a build the wake is queued, once per component, so that Awake does not run against a
    // half-built hierarchy. FlushWakes delivers it later.
    if (buildDepth > 0) {
        if (!CA::queuedWake(c)) {
            CA::queuedWake(c) = true;
            queuedWakes.emplace_back(c);
        }
        return;
    }
    WakeAndEnable(c);
}

void RuntimeImpl::WakeAndEnable(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || c->destroyed() || !go->activeInHierarchy()) return;
    if (!CA::awoken(c)) {
        // Set before the call, so that an Awake which toggles its own object's activity cannot be
        // entered a second time.
        CA::awoken(c) = true;
        Guard("Awake", c, [&] { c->Awake(); });
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (c->destroyed() || !go->activeInHierarchy()) return;
    }
    if (c->enabledSelf() && !CA::enabledState(c)) EnableComponent(c);
}

void RuntimeImpl::EnableComponent(Component* c) {
    CA::enabledState(c) = true;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        ListBehaviour(mb);
        // Start is owed once in a lifetime. A behaviour disabled and enabled again before its
        // Start ran is still flagged as queued, so it keeps a single entry in pendingStarts.
        if (!MA::startCalled(mb) && !MA::startQueued(mb)) {
            MA::startQueued(mb) = true;
            pendingStarts.emplace_back(mb);
        }
    }
    Guard("OnEnable", c, [&] { c->OnEnable(); });
}

void RuntimeImpl::DisableComponent(Component* c) {
    CA::enabledState(c) = false;
    // Unlisted before OnDisable runs, so a phase already under way will not call this behaviour
    // again.
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) UnlistBehaviour(mb);
    Guard("OnDisable", c, [&] { c->OnDisable(); });
}

void RuntimeImpl::FlushWakes() {
    // An Awake can open another build and queue more wakes, so batches are taken until none
    // remain.
    while (!queuedWakes.empty()) {
        std::vector<Ref<Component>> list = std::move(queuedWakes);
        queuedWakes.clear();
        for (auto& r : list) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before waking, so the component can be queued again by what its own
            // callbacks do.
            CA::queuedWake(c) = false;
            WakeAndEnable(c);
        }
    }
}

void RuntimeImpl::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf() && !go->destroyed() && !GA::killing(go);
    // Descendants depend on this value, so when it is unchanged the subtree below needs no visit.
    if (now == go->activeInHierarchy()) return;
    HierarchyVersion::Bump();
    GA::activeInHierarchy(go) = now;
    // Components and children are copied as Refs before any callback runs, because callbacks may
    // reshape both lists. The Transform takes no part in waking or disabling.
    std::vector<Ref<Component>> comps;
    comps.reserve(GA::components(go).size());
    for (auto& c : GA::components(go))
        if (c.get() != go->transform()) comps.emplace_back(c.get());
    std::vector<Ref<GameObject>> kids;
    kids.reserve(go->transform()->children().size());
    for (Transform* t : go->transform()->children()) kids.emplace_back(t->gameObject());

    if (now) {
        for (auto& r : comps) {
            Component* c = r.Get();
            // Activity is tested again for each component: an earlier Awake may have switched the
            // object off, and the nested RefreshActive has then already dealt with the rest.
            if (c && go->activeInHierarchy()) ActivateComponent(c);
        }
    } else {
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            if (CA::enabledState(c)) DisableComponent(c);
            // Stopped even for a behaviour that is disabled, because its routines are tied to the
            // object being active.
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) routines.StopHost(MA::hostId(mb));
        }
    }
    for (auto& k : kids)
        if (GameObject* child = k.Get()) RefreshActive(child, go->activeInHierarchy());
}

void RuntimeImpl::Kill(Object* obj) {
    if (!obj || obj->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        KillGameObject(go, true);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the Transform of '" + c->name() +
                            "' is not permitted; destroy the object instead");
            // RequestDestroy set this flag; the Transform lives on, so it is taken back.
            engine::ObjectAccess::SetPending(c, false);
            return;
        }
        KillComponent(c);
    }
}

namespace {
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->children()) CollectSubtree(t->gameObject(), out);
}
}  // namespace

// Runs in passes over the whole subtree. With a parent and one child, both get OnDisable before
// either gets OnDestroy, and both can still be reached through Refs during those callbacks. Only
// the top object is unlinked from its parent or scene, as the descendants leave together with it.
void RuntimeImpl::KillGameObject(GameObject* go, bool detach) {
    if (go->destroyed() || GA::killing(go)) return;
    HierarchyVersion::Bump();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Ref<GameObject>> alive;
    for (GameObject* g : subtree) {
        if (GA::killing(g)) continue;
        // Stops re-entry: a callback that destroys the same object again returns at the top of
        // this function. RefreshActive also treats a flagged object as inactive.
        GA::killing(g) = true;
        alive.emplace_back(g);
    }
    // 1. disable, stop routines
    for (auto& r : alive) {
        GameObject* g = r.Get();
        if (!g) continue;
        bool wasActive = g->activeInHierarchy();
        GA::activeInHierarchy(g) = false;
        // Walked by index with the size read each turn, because a callback may add components and
        // move the storage.
        for (std::size_t i = 0; i < GA::components(g).size(); ++i) {
            Component* c = GA::components(g)[i].get();
            if (wasActive && CA::enabledState(c)) DisableComponent(c);
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) routines.StopHost(MA::hostId(mb));
        }
    }
    // 2. destroy callbacks
    for (auto& r : alive) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (std::size_t i = 0; i < GA::components(g).size(); ++i) {
            Component* c = GA::components(g)[i].get();
            // OnDestroy pairs with Awake: a component that never woke gets neither, and the flag
            // set next keeps it to a single call.
            if (CA::awoken(c) && !CA::destroyCalled(c)) {
                CA::destroyCalled(c) = true;
                // Catches routines that callbacks of other objects started on this behaviour since
                // the first pass.
                if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) routines.StopHost(MA::hostId(mb));
                Guard("OnDestroy", c, [&] { c->OnDestroy(); });
            }
        }
    }
    // 3. identity ends: every Ref reads empty from here on
    std::vector<GameObject*> dead;
    for (auto& r : alive)
        if (GameObject* g = r.Get()) dead.push_back(g);
    for (GameObject* g : dead) {
        for (auto& c : GA::components(g)) {
            // A callback may have enabled the behaviour again. Without this the list would keep a
            // pointer to freed memory; for an unlisted behaviour the call changes nothing.
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) UnlistBehaviour(mb);
            engine::ObjectAccess::MarkDestroyed(c.get());
        }
        engine::ObjectAccess::MarkDestroyed(g);
    }
    // 4. out of the hierarchy and the store
    if (detach) {
        Transform* t = go->transform();
        if (Transform* p = TransformAccess::parent(t)) {
            auto& sib = TransformAccess::children(p);
            sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
            TransformAccess::parent(t) = nullptr;
        } else {
            RemoveFromRoots(go);
        }
    }
    for (GameObject* g : dead) {
        std::size_t idx = GA::storeIndex(g);
        if (idx < objects.size() && objects[idx].get() == g) {
            // Leaves a null slot instead of erasing, so the stored indices of all other objects
            // stay right.
            graveyard.push_back(std::move(objects[idx]));
            ++objectHoles;
        }
    }
}

void RuntimeImpl::KillComponent(Component* c) {
    if (c->destroyed()) return;
    HierarchyVersion::Bump();
    GameObject* go = c->gameObject();
    if (CA::enabledState(c)) DisableComponent(c);
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    if (mb) routines.StopHost(MA::hostId(mb));
    if (CA::awoken(c) && !CA::destroyCalled(c)) {
        CA::destroyCalled(c) = true;
        Guard("OnDestroy", c, [&] { c->OnDestroy(); });
    }
    // A callback may have destroyed the whole object, this component included; the remaining steps
    // are then already done.
    if (c->destroyed()) return;
    if (mb) {
        UnlistBehaviour(mb);
        routines.StopHost(MA::hostId(mb));
    }
    engine::ObjectAccess::MarkDestroyed(c);
    if (!go) return;
    auto& comps = GA::components(go);
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // The component may be running one of its own methods now, so its memory goes to the
            // graveyard instead of being freed here.
            graveyard.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void RuntimeImpl::FlushGraveyard() {
    // Code of a dead object may still be on the stack, so freeing waits for a later call at depth
    // zero.
    if (callbackDepth > 0) return;
    // Destructors may send more objects here, hence the swap into a local list and the loop.
    while (!graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> g = std::move(graveyard);
        graveyard.clear();
        g.clear();
    }
    // Compacts only when holes exceed both 64 and a quarter of the slots. With 100 holes, 300
    // slots are compacted (400 > 300) but 1000 are not, which keeps the linear rewrite of indices
    // rare.
    if (objectHoles > 64 && objectHoles * 4 > objects.size()) {
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
        for (std::size_t i = 0; i < objects.size(); ++i) GA::storeIndex(objects[i].get()) = i;
        objectHoles = 0;
    }
}

void RuntimeImpl::RequestDestroy(Object* obj, float delay) {
    if (delay > 0.0f) {
        // Due on the scaled clock, so a time scale of 0 holds it back. The object is not flagged
        // as pending until then, and an immediate request can still overtake this one.
        delayedDestroy.emplace_back(Ref<Object>(obj), time.time + delay);
        return;
    }
    if (obj->destroyPending()) return;
    engine::ObjectAccess::SetPending(obj, true);
    pendingDestroy.emplace_back(obj);
}

void RuntimeImpl::ProcessDestroys() {
    for (std::size_t i = 0; i < delayedDestroy.size();) {
        if (time.time >= delayedDestroy[i].second) {
            if (Object* o = delayedDestroy[i].first.Get()) {
                engine::ObjectAccess::SetPending(o, true);
                pendingDestroy.push_back(delayedDestroy[i].first);
            }
            // The next entry slides into position i, so the index stays put.
            delayedDestroy.erase(delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may request further destroys; they are handled in this same call. An object listed
    // twice, by a delayed and an immediate request, reads null the second time.
    while (!pendingDestroy.empty()) {
        std::vector<Ref<Object>> list = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& r : list)
            if (Object* o = r.Get()) Kill(o);
    }
    FlushGraveyard();
}

// ---------------------------------------------------------------- behaviours

void RuntimeImpl::ListBehaviour(MonoBehaviour* mb) {
    // listIndex holds a slot in behaviours when zero or more, -1 when unlisted, and -2 while the
    // entry waits in pendingAdds.
    if (MA::listIndex(mb) != -1) return;
    BehaviourEntry e{mb, 0, ++behaviourSeq};
    // executionOrder is user code, so it is guarded; if it throws, the order stays 0.
    Guard("executionOrder", mb, [&] { e.order = mb->executionOrder(); });
    // Inserting now would shift entries under the loop in RunBehaviourPhase, which could then call
    // a behaviour twice.
    if (iterating > 0) {
        MA::listIndex(mb) = -2;
        pendingAdds.push_back(e);
        return;
    }
    if (behaviours.empty() || behaviours.back().order <= e.order) {
        MA::listIndex(mb) = static_cast<int>(behaviours.size());
        behaviours.push_back(e);
        return;
    }
    // Inserts behind entries of equal order, so ties keep arrival order. Adding order 0 to 0, 0,
    // 10 lands in slot 2, and the indices of slots 2 and 3 are rewritten.
    auto pos = std::upper_bound(behaviours.begin(), behaviours.end(), e.order,
                                [](int order, const BehaviourEntry& b) { return order < b.order; });
    std::size_t at = static_cast<std::size_t>(pos - behaviours.begin());
    behaviours.insert(pos, e);
    for (std::size_t i = at; i < behaviours.size(); ++i)
        if (behaviours[i].mb) MA::listIndex(behaviours[i].mb) = static_cast<int>(i);
}

void RuntimeImpl::UnlistBehaviour(MonoBehaviour* mb) {
    int idx = MA::listIndex(mb);
    if (idx >= 0) {
        // The slot is emptied rather than erased, which keeps a running loop and the other stored
        // indices valid.
        behaviours[static_cast<std::size_t>(idx)].mb = nullptr;
        ++behaviourHoles;
    } else if (idx == -2) {
        for (auto& p : pendingAdds)
            if (p.mb == mb) p.mb = nullptr;
    }
    MA::listIndex(mb) = -1;
}

void RuntimeImpl::MergePendingBehaviours() {
    if (iterating > 0) return;
    if (behaviourHoles > 0) {
        // Holes go first: the re-indexing below follows every mb pointer, so none may be null.
        behaviours.erase(
            std::remove_if(behaviours.begin(), behaviours.end(), [](const BehaviourEntry& b) { return !b.mb; }),
            behaviours.end());
        for (std::size_t i = 0; i < behaviours.size(); ++i) MA::listIndex(behaviours[i].mb) = static_cast<int>(i);
        behaviourHoles = 0;
    }
    if (!pendingAdds.empty()) {
        std::vector<BehaviourEntry> adds = std::move(pendingAdds);
        pendingAdds.clear();
        for (auto& a : adds) {
            if (!a.mb) continue;
            // Reset from -2, otherwise ListBehaviour would take the behaviour for listed and
            // return at once.
            MA::listIndex(a.mb) = -1;
            ListBehaviour(a.mb);
        }
    }
}

void RuntimeImpl::RunStarts() {
    // A Start may create more behaviours; their Starts run in this same call.
    while (!pendingStarts.empty()) {
        std::vector<Ref<MonoBehaviour>> list = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& r : list) {
            MonoBehaviour* mb = r.Get();
            if (!mb) continue;
            // Cleared before the checks: a behaviour that is disabled now loses its place, and its
            // next EnableComponent queues it again.
            MA::startQueued(mb) = false;
            if (MA::startCalled(mb) || !CA::enabledState(mb) || !mb->isActiveAndEnabled()) continue;
            MA::startCalled(mb) = true;
            Guard("Start", mb, [&] { mb->Start(); });
        }
    }
    FlushGraveyard();
}

void RuntimeImpl::RunBehaviourPhase(int bit) {
    const char* what = bit == kMaskFixedUpdate ? "FixedUpdate" : bit == kMaskUpdate ? "Update" : "LateUpdate";
    ++iterating;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        MonoBehaviour* mb = behaviours[i].mb;
        // Skips holes, behaviours whose mask lacks this phase, and those whose Start has not run.
        // One created during Update is therefore left out of that pass, gets its Start before
        // LateUpdate and joins there.
        if (!mb || !(MA::mask(mb) & bit) || !MA::startCalled(mb)) continue;
        Guard(what, mb, [&] {
            if (bit == kMaskFixedUpdate)
                mb->FixedUpdate();
            else if (bit == kMaskUpdate)
                mb->Update();
            else
                mb->LateUpdate();
        });
    }
    --iterating;
    // Has to follow the decrement, since merging is refused while any phase is iterating.
    MergePendingBehaviours();
    FlushGraveyard();
}

// ---------------------------------------------------------------- scenes

void RuntimeImpl::SetActiveSceneHandle(int handle) {
    if (handle == activeScene) return;
    int previous = activeScene;
    // Stored before the event, so listeners already see the new scene as active.
    activeScene = handle;
    Guard("activeSceneChanged", nullptr,
          [&] { SceneManager::activeSceneChanged.Invoke(Scene(previous), Scene(handle)); });
}

void RuntimeImpl::ProcessSceneOps() {
    while (!sceneOps.empty()) {
        PendingSceneOp& first = sceneOps.front();
        // An operation waits for a frame later than its own stamp: one stamped 5 is applied in
        // frame 6, never in the frame that asked for it.
        if (first.requestFrame >= time.frameCount) break;
        if (!first.unload && !first.op->allowSceneActivation()) {
            first.op->SetProgressPublic(0.9f);
            break;  // later operations wait behind a held load
        }
        // Taken out of the queue before it runs, because scene callbacks may append operations and
        // move the storage that first refers to.
        PendingSceneOp op = std::move(first);
        sceneOps.erase(sceneOps.begin());
        if (op.unload) {
            DoUnload(op.sceneHandle);
            op.op->CompletePublic();
        } else {
            DoLoad(op);
        }
    }
    FlushGraveyard();
}

void RuntimeImpl::DoLoad(PendingSceneOp& op) {
    SceneManager::Builder builder;
    int buildIndex = -1;
    // The search does not stop at a match, so the last builder registered under a name wins.
    for (std::size_t i = 0; i < sceneBuilders.size(); ++i) {
        if (sceneBuilders[i].first == op.name) {
            builder = sceneBuilders[i].second;
            buildIndex = static_cast<int>(i);
        }
    }
    if (op.mode == LoadSceneMode::Single) {
        // Handles are copied because DoUnload erases from scenes.
        std::vector<int> handles;
        for (auto& s : scenes)
            if (!s->keptObjects) handles.push_back(s->handle);
        for (int h : handles) DoUnload(h);
    }
    SceneData* s = NewScene(op.name, buildIndex);
    int handle = s->handle;
    // Replacing a lone scene 2 with scene 3 raises activeSceneChanged twice: DoUnload reports 2 to
    // 0, then this call reports 0 to 3.
    if (op.mode == LoadSceneMode::Single || !FindScene(activeScene) || FindScene(activeScene)->keptObjects)
        SetActiveSceneHandle(handle);
    {
        BuildScope scope;
        int previousTarget = buildTargetScene;
        buildTargetScene = handle;
        if (builder) Guard("scene builder", nullptr, [&] { builder(Scene(handle)); });
        buildTargetScene = previousTarget;
        // Marked loaded before the scope closes, so the queued Awakes already find their scene
        // loaded. It is looked up again because the builder ran user code.
        if (SceneData* sd = FindScene(handle)) sd->loaded = true;
    }  // every Awake / OnEnable of the scene runs here
    if (op.mode == LoadSceneMode::Single) time.levelLoadTime = time.time;
    Guard("sceneLoaded", nullptr, [&] { SceneManager::sceneLoaded.Invoke(Scene(handle), op.mode); });
    op.op->CompletePublic();
}

void RuntimeImpl::DoUnload(int handle) {
    SceneData* s = FindScene(handle);
    if (!s || s->keptObjects) return;
    s->loaded = false;
    // Destroy callbacks may make new objects here; a few passes take those too.
    for (int pass = 0; pass < 4; ++pass) {
        // Looked up on each pass, as the callbacks of the previous one may have changed the scene
        // list.
        s = FindScene(handle);
        if (!s || s->roots.empty()) break;
        std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
        for (auto& r : roots)
            if (GameObject* go = r.Get()) KillGameObject(go, true);
    }
    Guard("sceneUnloaded", nullptr, [&] { SceneManager::sceneUnloaded.Invoke(Scene(handle)); });
    scenes.erase(
        std::remove_if(scenes.begin(), scenes.end(), [handle](const auto& sd) { return sd->handle == handle; }),
        scenes.end());
    if (activeScene == handle) {
        // Zero stands for no scene and stays when no other loaded scene is left.
        int next = 0;
        for (auto& sd : scenes)
            if (!sd->keptObjects && sd->loaded) {
                next = sd->handle;
                break;
            }
        SetActiveSceneHandle(next);
    }
}

// ---------------------------------------------------------------- hooks, timed calls

void RuntimeImpl::RunHooks(LoopPhase phase) {
    if (hookRunDepth == 0 && !pendingHooks.empty()) {
        for (auto& h : pendingHooks) hooks.push_back(std::move(h));
        pendingHooks.clear();
        hooksDirty = true;
    }
    // Merging and sorting happen only in the outermost call; a nested one would move the Hook its
    // caller is still running.
    if (hooksDirty && hookRunDepth == 0) {
        hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.removed; }), hooks.end());
        std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) {
            if (a.phase != b.phase) return a.phase < b.phase;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        hooksDirty = false;
    }
    // The hook vector does not change while hooks run: additions wait in pendingHooks.
    ++hookRunDepth;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        Hook& h = hooks[i];
        if (h.phase != phase || h.removed || !h.fn) continue;
        const char* what = h.name.empty() ? "loop hook" : h.name.c_str();
        Guard(what, nullptr, [&] { h.fn(); });
    }
    --hookRunDepth;
    FlushGraveyard();
}

void RuntimeImpl::RunInvokes() {
    double now = time.time;
    // The count is fixed up front, so calls scheduled by a callback wait for the next frame.
    // Entries are indexed afresh each time because such additions can move the vector.
    std::size_t n = invokes.size();
    for (std::size_t i = 0; i < n; ++i) {
        int guard = 0;
        // Repeating calls catch up within the frame. With due 1.0, repeat 0.1 and now 1.25, the
        // method runs for 1.0, 1.1 and 1.2 and is next due at 1.3. The counter caps this at 10000
        // calls per entry, so a tiny interval cannot hang the frame.
        while (!invokes[i].cancelled && invokes[i].due <= now && guard++ < 10000) {
            MonoBehaviour* mb = invokes[i].target.Get();
            if (!mb) {
                invokes[i].cancelled = true;
                break;
            }
            std::string method = invokes[i].method;
            float repeat = invokes[i].repeat;
            if (repeat > 0.0f)
                invokes[i].due += repeat;
            else
                invokes[i].cancelled = true;
            Guard("Invoke", mb, [&] {
                if (!mb->CallMethod(method, nullptr))
                    Debug::LogError("Trying to Invoke method: " + mb->name() + "." + method + " couldn't be called.");
            });
            if (repeat <= 0.0f) break;
        }
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                                 [](const InvokeEntry& e) { return e.cancelled || !e.target.Get(); }),
                  invokes.end());
    FlushGraveyard();
}

WorkerPool& RuntimeImpl::workers() {
    // Created on first use, so a runtime that never asks for workers starts no threads.
    if (!workerPool) workerPool = std::make_unique<WorkerPool>(2);
    return *workerPool;
}

// ---------------------------------------------------------------- the frame

void RuntimeImpl::Step(float dt) {
    // The negated comparison also catches NaN, which would otherwise poison every clock it is
    // added to.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    TimeState& t = time;
    ++t.frameCount;
    log::SetFrame(t.frameCount);
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    // Only scaled time is capped. At scale 1 and a cap of 1/3, a 1-second frame adds 1 to
    // unscaledTime but about 0.333 to time.
    float scaled = std::min(dt * t.timeScale, t.maximumDeltaTime);
    t.deltaTime = scaled;
    t.time += scaled;
    // The first frame seeds the average. Later a value of 0.02 followed by a 0.07 frame gives
    // 0.016 + 0.014 = 0.03.
    t.smoothDeltaTime = t.frameCount == 1 ? scaled : t.smoothDeltaTime * 0.8f + scaled * 0.2f;

    MainThreadDispatcher::Drain();
    RunHooks(LoopPhase::FrameStart);
    ProcessSceneOps();
    RunStarts();

    t.accumulator += scaled;
    const double fdt = t.fixedDeltaTime;
    // Time left over carries into the next frame: 0.05 accumulated at a step of 0.02 gives two
    // steps and leaves 0.01. The tolerance lets a sum just below a full step count as one, and the
    // clamp below removes the tiny negative remainder.
    while (fdt > 0.0 && t.accumulator + 1e-7 >= fdt) {
        t.accumulator -= fdt;
        if (t.accumulator < 0) t.accumulator = 0;
        t.inFixedStep = true;
        t.fixedTime += fdt;
        t.fixedUnscaledTime += fdt;
        ++t.fixedStepCount;
        RunStarts();
        RunBehaviourPhase(kMaskFixedUpdate);
        RunHooks(LoopPhase::FixedStepPostScripts);
        routines.RunFixedPhase();
        t.inFixedStep = false;
        FlushGraveyard();
    }

    RunHooks(LoopPhase::PreUpdate);
    // PreUpdate hooks may have created behaviours; their Starts must run before the phase, which
    // skips the unstarted.
    RunStarts();
    RunBehaviourPhase(kMaskUpdate);
    routines.RunFramePhase();
    FlushGraveyard();
    RunInvokes();
    RunHooks(LoopPhase::PostUpdate);
    RunStarts();
    RunBehaviourPhase(kMaskLateUpdate);
    RunHooks(LoopPhase::PostLateUpdate);
    routines.RunEndOfFramePhase();
    FlushGraveyard();
    RunHooks(LoopPhase::EndOfFrame);
    // Comes last, so an object whose destruction was requested during the frame stays usable until
    // here.
    ProcessDestroys();
}

void RuntimeImpl::Shutdown() {
    Guard("Application.quitting", nullptr, [] { Application::quitting.Invoke(); });
    {
        std::vector<Ref<MonoBehaviour>> all;
        for (auto& b : behaviours)
            if (b.mb) all.emplace_back(b.mb);
        for (auto& r : all)
            if (MonoBehaviour* mb = r.Get()) Guard("OnApplicationQuit", mb, [&] { mb->OnApplicationQuit(); });
    }
    // Every object goes, kept ones too, with their callbacks.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (auto& s : scenes)
            for (GameObject* g : s->roots) roots.emplace_back(g);
        if (roots.empty()) break;
        for (auto& r : roots)
            if (GameObject* go = r.Get()) KillGameObject(go, true);
        FlushGraveyard();
    }
    shuttingDown = true;
    routines.DestroyAll();
    invokes.clear();
    pendingStarts.clear();
    queuedWakes.clear();
    // Work in progress is finished before the pool goes, and the queue its results may land in is
    // cleared further down.
    if (workerPool) workerPool->WaitIdle();
    workerPool.reset();
    FlushGraveyard();
    // Objects are freed while the systems still exist, so their destructors can use them. The
    // systems then go from the last added to the first.
    objects.clear();
    while (!systems.empty()) systems.pop_back();
    hooks.clear();
    ClearMainThreadQueue();  // results of finished work are dropped with the runtime
    // These events are static and outlive the runtime; handlers left in them would fire in the
    // next one.
    SceneManager::sceneLoaded.RemoveAll();
    SceneManager::sceneUnloaded.RemoveAll();
    SceneManager::activeSceneChanged.RemoveAll();
    Application::quitting.RemoveAll();
}

}  // namespace engine::detail

namespace engine::detail {

void EnterCallback() noexcept {
    if (RuntimeImpl* rt = Impl()) ++rt->callbackDepth;
}

void LeaveCallback() noexcept {
    // The depth is kept by whichever runtime is current, which may have changed since the matching
    // EnterCallback; the test keeps it from dropping below zero.
    if (RuntimeImpl* rt = Impl(); rt && rt->callbackDepth > 0) --rt->callbackDepth;
}

void LogCallbackFault(const char* what, const Object* who, const std::exception* e) noexcept {
    // Building the message can throw, for example when memory runs out, and an exception leaving
    // this noexcept function would terminate the process.
    try {
        RuntimeImpl::LogFault(what, who, e);
    } catch (...) {
    }
}

}  // namespace engine::detail
