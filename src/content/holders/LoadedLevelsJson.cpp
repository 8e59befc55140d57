#include "src/content/holders/LoadedLevelsJson.h"

#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"

namespace mx {
namespace {

const GameContentDTO* ContentRoot(IServerLoadable* loadable) {
    return dynamic_cast<const GameContentDTO*>(loadable);
}

}  // namespace

std::string LoadedLevelsJson::LoaderName() const {
    return PathKeys::LevelsJsonName;
}

std::string LoadedLevelsJson::LocalText() const {
    return _local ? _local->dump() : std::string();
}

void LoadedLevelsJson::Awake() {
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    _woke = true;
    AddListeners();
    ReadyToLoad = true;
    if (LoadedContentJson* content = LoadedContentJson::Instance()) content->CheckJsonLoaders();
}

void LoadedLevelsJson::OnEnable() {
    if (_woke) AddListeners();
}

void LoadedLevelsJson::OnDisable() {
    RemoveListeners();
}

void LoadedLevelsJson::OnDestroy() {
    RemoveListeners();
    Singleton<LoadedLevelsJson>::OnDestroy();
}

void LoadedLevelsJson::AddListeners() {
    if (_isAddListeners) return;
    _isAddListeners = true;
    EventManager::Instance().AddListener<LoadLocalSuccess>(this, &LoadedLevelsJson::OnLoadLocal);
    EventManager::Instance().AddListener<LoadServerSuccess>(this, &LoadedLevelsJson::OnLoadServer);
}

void LoadedLevelsJson::RemoveListeners() {
    if (!_isAddListeners) return;
    _isAddListeners = false;
    EventManager::Instance().RemoveListener<LoadLocalSuccess>(this, &LoadedLevelsJson::OnLoadLocal);
    EventManager::Instance().RemoveListener<LoadServerSuccess>(this, &LoadedLevelsJson::OnLoadServer);
}

void LoadedLevelsJson::OnLoadLocal(const LoadLocalSuccess& event) {
    const GameContentDTO* root = ContentRoot(event.Loadable);
    if (root == nullptr || !root->HasMenuLevels() || _isLocalAlreadyLoaded) return;
    _local = *root->MenuLevelsDTO;
    LocalChanged();
    _isLocalAlreadyLoaded = true;
}

void LoadedLevelsJson::OnLoadServer(const LoadServerSuccess& event) {
    const GameContentDTO* root = ContentRoot(event.Loadable);
    if (root == nullptr || !root->HasMenuLevels()) return;
    _server = *root->MenuLevelsDTO;
    // The server's catalogue replaces ours whole; nothing is merged.
    _local = _server;
    _isLocalAlreadyLoaded = true;
    JsonSaveLoad::Save(PathKeys::LevelsJsonName, *_local);
    LocalChanged();
}

void LoadedLevelsJson::LocalChanged() {
    Initialized = true;
    EventManager::Instance().Invoke(LoadedLocalLevelJsonChanged());
}

}  // namespace mx
