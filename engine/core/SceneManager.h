#pragma once
// Named scenes built by registered builders, loaded asynchronously in single or additive mode.
//
// A load requested in frame N is built at the start of frame N+1 (before the fixed steps): in single
// mode every other loaded scene is unloaded first (kept objects survive), then the builder runs, then
// every Awake/OnEnable of the new objects, then sceneLoaded, then the operation completes; Starts follow
// before the objects' first updates. Objects created while a builder runs belong to that scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Builders are per Runtime; registering a name again replaces the builder.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Null (and an error line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Same timing as the async form (done at the start of the next frame); no operation to wait on.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not loaded or is the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene CreateScene(std::string name);  // empty, loaded at once
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);  // first loaded scene of that name; invalid if none
    static Scene GetSceneAt(int index);                  // loaded scenes, kept-objects scene excluded
    static int sceneCount();
    static int sceneCountInBuildSettings();                          // registered builders
    static void MoveGameObjectToScene(GameObject* go, Scene scene);  // roots only

    // Raised after a loaded scene's Awake/OnEnable calls, before its Starts.
    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;  // (previous, new)
};

}  // namespace engine
