/*
 * Reads the local copy of the content file and queues its download, holding back until the bundle
 * and levels holders are ready. CheckJsonLoaders creates the loader once; until then Download and
 * LoadLocal do nothing.
 */
#include "src/content/holders/LoadedContentJson.h"

#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/JsonContentLoaderStrategy.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"

namespace mx {

LoadedContentJson::LoadedContentJson() {
    // Invoke names the method by this string, so it must match the one used in CheckJsonLoaders.
    RegisterMethod("LoadLocal", &LoadedContentJson::LoadLocal);
}

// A copy starts over: no loader, nothing read.
LoadedContentJson::LoadedContentJson(const LoadedContentJson& other) : Singleton<LoadedContentJson>(other) {
    RegisterMethod("LoadLocal", &LoadedContentJson::LoadLocal);
}

void LoadedContentJson::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this);
}

std::string LoadedContentJson::LoaderName() const {
    return PathKeys::ContentJsonName();
}

void LoadedContentJson::Download() {
    if (!_jsonServerLoader) return;
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void LoadedContentJson::LoadLocal() {
    if (_jsonServerLoader) _jsonServerLoader->LoadLocal();
}

void LoadedContentJson::CheckJsonLoaders() {
    if (!_isNotLoaded) return;
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    const LoadedLevelsJson* levels = LoadedLevelsJson::Registered();
    // An early call just returns: with the bundle holder ready but the levels holder not yet
    // registered, _isNotLoaded stays true and the next call checks again.
    if (bundles == nullptr || levels == nullptr || !bundles->ReadyToLoad || !levels->ReadyToLoad) return;
    _isNotLoaded = false;
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        LoaderName(), Group, std::make_shared<ServerLoaders::JsonContentLoaderStrategy>(), false, 0.0f);
    Invoke("LoadLocal", LocalReadDelay);
}

const GameContentDTO* LoadedContentJson::GetLocalContentDTO() {
    // A failed read is not remembered, so the next call tries again. After a good one the held
    // object is returned without another read, and it stays owned by this holder.
    if (!_localContentDTO) {
        const std::string name = PathKeys::ContentJsonName();
        std::string notFound;
        _localContentDTO = JsonSaveLoad::LoadPrefsContainer<GameContentDTO>(
            name, std::string(PathKeys::Folders::Json) + "/" + name, &notFound);
    }
    return _localContentDTO ? &*_localContentDTO : nullptr;
}

}  // namespace mx
