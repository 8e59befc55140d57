/*
 * Keeps the registry of scene builders, queues load and unload requests, and answers queries about
 * scenes, all against the state held in the current RuntimeImpl. The async calls change no scene
 * themselves: they check the request, append a PendingSceneOp to sceneOps and hand back the
 * operation it shares with the caller. CreateScene, SetActiveScene and MoveGameObjectToScene act
 * at once. A Scene holds just an integer, so its methods look the data up through FindScene on
 * each call and fall back to a neutral value when it is gone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

// The events are static members, so handlers belong to the process and not to one Runtime, unlike
// the builders.
Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("SceneManager::RegisterScene");
    if (!rt) return;
    for (auto& [n, b] : rt->sceneBuilders)
        if (n == name) {
            // Replacing in place keeps the entry's position: registering "Menu", "Race" and "Menu"
            // again leaves two entries with "Menu" still first.
            b = std::move(builder);
            return;
        }
    rt->sceneBuilders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return false;
    for (auto& [n, b] : rt->sceneBuilders)
        if (n == name) return true;
    return false;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("SceneManager::LoadSceneAsync");
    if (!rt) return nullptr;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because no builder is registered for it");
        return nullptr;
    }
    detail::PendingSceneOp op;
    // The operation outlives this call, so it needs its own copy of the characters behind the
    // view.
    op.name = std::string(name);
    op.mode = mode;
    op.op = std::make_shared<detail::SceneOperation>();
    op.requestFrame = rt->time.frameCount;
    // Taken before the push, because moving op into the queue empties its pointer.
    auto result = op.op;
    rt->sceneOps.push_back(std::move(op));
    return result;
}

// Drops the operation, so an unknown name shows up only as the logged error.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("SceneManager::UnloadSceneAsync");
    if (!rt) return nullptr;
    detail::SceneData* s = rt->FindScene(scene.handle());
    // The scene of kept objects has an entry of its own in the list; it is refused here like one
    // that is not loaded.
    if (!s || !s->loaded || s->keptObjects) {
        Debug::LogWarning("UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    if (sceneCount() <= 1) {
        Debug::LogWarning("Unloading the last loaded scene '" + s->name + "' is not supported");
        return nullptr;
    }
    detail::PendingSceneOp op;
    op.unload = true;
    op.name = s->name;
    // The request carries the handle as well as the name, since several scenes may share a name.
    op.sceneHandle = s->handle;
    op.op = std::make_shared<detail::SceneOperation>();
    op.requestFrame = rt->time.frameCount;
    auto result = op.op;
    rt->sceneOps.push_back(std::move(op));
    return result;
}

Scene SceneManager::CreateScene(std::string name) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("SceneManager::CreateScene");
    if (!rt) return {};
    // The -1 marks a scene without a builder. A name already in use is accepted, and
    // GetSceneByName then returns the earlier entry.
    detail::SceneData* s = rt->NewScene(std::move(name), -1);
    s->loaded = true;
    return Scene(s->handle);
}

Scene SceneManager::GetActiveScene() {
    detail::RuntimeImpl* rt = detail::Impl();
    return rt ? Scene(rt->activeScene) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return false;
    detail::SceneData* s = rt->FindScene(scene.handle());
    if (!s || !s->loaded || s->keptObjects) {
        Debug::LogError("SceneManager.SetActiveScene failed; the scene is not loaded");
        return false;
    }
    rt->SetActiveSceneHandle(s->handle);
    return true;
}

// Matches on name alone without looking at the loaded flag, so a caller that needs a loaded scene
// has to check isLoaded.
Scene SceneManager::GetSceneByName(std::string_view name) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return {};
    for (auto& s : rt->scenes)
        if (!s->keptObjects && s->name == name) return Scene(s->handle);
    return {};
}

// Counts by the same filter as sceneCount, so valid indexes run from 0 to sceneCount() - 1 and
// anything else gives an invalid Scene. With the entries kept, A (loaded), B (not loaded), C
// (loaded), index 1 skips B and returns C.
Scene SceneManager::GetSceneAt(int index) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return {};
    int i = 0;
    for (auto& s : rt->scenes) {
        if (s->keptObjects || !s->loaded) continue;
        if (i++ == index) return Scene(s->handle);
    }
    return {};
}

int SceneManager::sceneCount() {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return 0;
    return static_cast<int>(std::count_if(rt->scenes.begin(), rt->scenes.end(),
                                          [](const auto& s) { return !s->keptObjects && s->loaded; }));
}

int SceneManager::sceneCountInBuildSettings() {
    detail::RuntimeImpl* rt = detail::Impl();
    return rt ? static_cast<int>(rt->sceneBuilders.size()) : 0;
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt || !go || go->destroyed()) return;
    if (go->transform()->parent()) {
        Debug::LogError("MoveGameObjectToScene: only root objects can be moved");
        return;
    }
    detail::SceneData* s = rt->FindScene(scene.handle());
    if (!s || !s->loaded) {
        Debug::LogError("MoveGameObjectToScene: the scene is not loaded");
        return;
    }
    // Removal comes after the checks, so a refused move leaves the object where it was, and before
    // placement, so the old root list does not keep it.
    rt->RemoveFromRoots(go);
    rt->PlaceInScene(go, s->handle);
}

// ---------------------------------------------------------------- Scene handle

bool Scene::IsValid() const {
    // Handle 0 is what a default-constructed Scene holds and means no scene.
    detail::RuntimeImpl* rt = detail::Impl();
    return rt && handle_ != 0 && rt->FindScene(handle_);
}

bool Scene::isLoaded() const {
    detail::RuntimeImpl* rt = detail::Impl();
    detail::SceneData* s = rt ? rt->FindScene(handle_) : nullptr;
    return s && s->loaded;
}

std::string Scene::name() const {
    detail::RuntimeImpl* rt = detail::Impl();
    detail::SceneData* s = rt ? rt->FindScene(handle_) : nullptr;
    return s ? s->name : std::string();
}

int Scene::buildIndex() const {
    detail::RuntimeImpl* rt = detail::Impl();
    detail::SceneData* s = rt ? rt->FindScene(handle_) : nullptr;
    return s ? s->buildIndex : -1;
}

int Scene::rootCount() const {
    detail::RuntimeImpl* rt = detail::Impl();
    detail::SceneData* s = rt ? rt->FindScene(handle_) : nullptr;
    return s ? static_cast<int>(s->roots.size()) : 0;
}

// Returns a copy of the list, so the caller can loop over it while objects are added or moved; the
// pointers in it carry no ownership.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    detail::RuntimeImpl* rt = detail::Impl();
    detail::SceneData* s = rt ? rt->FindScene(handle_) : nullptr;
    return s ? s->roots : std::vector<GameObject*>{};
}

}  // namespace engine
