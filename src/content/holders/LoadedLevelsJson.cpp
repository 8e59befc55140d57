/*
 * Takes the levels part out of the content file's load events and keeps it as JSON for the menus.
 * Awake registers the holder and prompts LoadedContentJson, whose loader later raises the events
 * handled here. Both handlers end in LocalChanged, which sets Initialized before it announces the
 * catalogue.
 */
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

// Load events are shared by the loaders, so a payload of another type gives null here and the
// handlers ignore it.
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
    StartListening();
    // Set before CheckJsonLoaders, which builds the content loader only when both catalogue
    // holders are ready.
    ReadyToLoad = true;
    if (LoadedContentJson* content = LoadedContentJson::Instance()) content->CheckJsonLoaders();
}

void LoadedLevelsJson::Subscribe(EventManager& bus, bool add) {
    Listen<LoadLocalSuccess>(bus, add, &LoadedLevelsJson::OnLoadLocal);
    Listen<LoadServerSuccess>(bus, add, &LoadedLevelsJson::OnLoadServer);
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
    // From here on a late local read is ignored and cannot put an older catalogue over the
    // server's.
    _isLocalAlreadyLoaded = true;
    JsonSaveLoad::Save(PathKeys::LevelsJsonName, *_local);
    LocalChanged();
}

void LoadedLevelsJson::LocalChanged() {
    Initialized = true;
    EventManager::Instance().Invoke(LoadedLocalLevelJsonChanged());
}

}  // namespace mx
