/*
 * Turns an arriving version list into queued downloads and keeps the stored marks in step with the
 * files that arrive. Awake starts the local read; OnLoadServer passes a new list to UpdateLocal,
 * which syncs, saves and queues the matching holders. Queue then hooks each holder's loader, so
 * that FileArrived can clear the mark and save again. The table of lookups is static and copied at
 * Awake, so slots have to be filled before that.
 */
#include "src/content/holders/LoadedMainJson.h"

#include <algorithm>
#include <utility>

#include "src/content/DebugConfigs.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/download/CDNService.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/content/holders/LoadedTextJson.h"
#include "src/content/holders/MainJsonLoaderStrategy.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"

namespace mx {
namespace {

constexpr std::size_t Slot(LoadedMainJson::Holder holder) {
    return static_cast<std::size_t>(holder);
}

}  // namespace

std::array<LoadedMainJson::HolderLookup, static_cast<std::size_t>(LoadedMainJson::Holder::Count)>&
LoadedMainJson::Providers() {
    // Built on first use. The lookups run only when called, so no holder has to exist yet;
    // Equipments and Parameters start empty.
    static std::array<HolderLookup, Slot(Holder::Count)> providers = [] {
        std::array<HolderLookup, Slot(Holder::Count)> defaults;
        defaults[Slot(Holder::Content)] = []() -> ILoadedJson* { return LoadedContentJson::Instance(); };
        defaults[Slot(Holder::Texts)] = []() -> ILoadedJson* { return LoadedTextJson::Instance(); };
        defaults[Slot(Holder::CDN)] = []() -> ILoadedJson* { return CDNService::Instance(); };
        return defaults;
    }();
    return providers;
}

std::function<bool()>& LoadedMainJson::BannersPending() {
    static std::function<bool()> pending;
    return pending;
}

void LoadedMainJson::ProvideHolder(Holder slot, HolderLookup lookup) {
    // Count is a size, not a slot; it and anything above it would index past the array.
    if (Slot(slot) >= Slot(Holder::Count)) return;
    Providers()[Slot(slot)] = std::move(lookup);
}

void LoadedMainJson::ProvideBannersPending(std::function<bool()> pending) {
    BannersPending() = std::move(pending);
}

void LoadedMainJson::ResetProviders() {
    auto& providers = Providers();
    for (auto& p : providers) p = nullptr;
    providers[Slot(Holder::Content)] = []() -> ILoadedJson* { return LoadedContentJson::Instance(); };
    providers[Slot(Holder::Texts)] = []() -> ILoadedJson* { return LoadedTextJson::Instance(); };
    providers[Slot(Holder::CDN)] = []() -> ILoadedJson* { return CDNService::Instance(); };
    BannersPending() = nullptr;
}

std::string LoadedMainJson::LoaderName() const {
    return PathKeys::MainJsonName;
}

void LoadedMainJson::Awake() {
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    _main2LoadedJsons.clear();
    if (_isLoadOnlyParameters) {
        _main2LoadedJsons.push_back(Providers()[Slot(Holder::Parameters)]);
    } else {
        // Empty slots are copied too; Queue and the name search in UpdateLocal skip them.
        for (const HolderLookup& lookup : Providers()) _main2LoadedJsons.push_back(lookup);
    }
    // Listening comes before LoadLocal so that the result is heard even if the read finishes at
    // once.
    StartListening();
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        LoaderName(), Group, std::make_shared<ServerLoaders::MainJsonLoaderStrategy>(), _isAutoDownload, DelayDownload);
    _jsonServerLoader->LoadLocal();
}

void LoadedMainJson::OnDestroy() {
    StopListening();
    // The hooked delegates capture this, and the loaders are shared with the queue and may outlive
    // the holder, so they are unhooked here.
    UnwatchAll();
    Singleton<LoadedMainJson>::OnDestroy();
}

void LoadedMainJson::Download() {
    if (!_jsonServerLoader) return;
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void LoadedMainJson::Subscribe(EventManager& bus, bool add) {
    Listen<LoadLocalSuccess>(bus, add, &LoadedMainJson::OnLoadLocal);
    Listen<LoadServerSuccess>(bus, add, &LoadedMainJson::OnLoadServer);
}

void LoadedMainJson::OnLoadLocal(const LoadLocalSuccess& event) {
    const auto* versions = dynamic_cast<const JsonVersions*>(event.Loadable);
    // Only the first local list counts; a repeated read must not overwrite marks changed since
    // then.
    if (versions == nullptr || _isLocalAlreadyLoaded) return;
    _local = *versions;
    _isLocalAlreadyLoaded = true;
}

void LoadedMainJson::OnLoadServer(const LoadServerSuccess& event) {
    const auto* versions = dynamic_cast<const JsonVersions*>(event.Loadable);
    if (versions == nullptr) return;
    _server = *versions;
    UpdateLocal();
}

void LoadedMainJson::UpdateLocal() {
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    const std::function<bool()>& banners = BannersPending();
    // The content file carries the bundle catalogue and the banners, so it is wanted again while a
    // "main3" bundle or a banner is missing, even if its own version is unchanged. A bundles
    // holder that is not awake counts as nothing missing.
    const bool contentFileStillNeeded =
        (bundles != nullptr && bundles->HasNotUpdatedInMain()) || (banners && banners());
    _local.Sync(_server, contentFileStillNeeded);
    // Saved before anything is queued, so the marks survive if the run ends before the downloads
    // do.
    SaveLocal();

    LoadersQueue* queue = LoadersQueue::Instance();
    const DebugConfigs* debug = DebugConfigs::Instance();
    const bool alwaysRelease = debug != nullptr && debug->IsAllwaysRelease();
    // A list with Debug set queues every filled holder whatever the marks say, unless the debug
    // settings force release behaviour.
    if (_local.Debug != 0 && !alwaysRelease) {
        for (const HolderLookup& lookup : _main2LoadedJsons) Queue(lookup);
        if (queue != nullptr) queue->IsDebug = true;
        return;
    }
    for (const std::string& name : _local.GetNotUpdatedNames()) {
        for (const HolderLookup& lookup : _main2LoadedJsons) {
            // Looked up anew for each name, since a holder may be absent. A name that no holder
            // answers to queues nothing and keeps its mark.
            ILoadedJson* holder = lookup ? lookup() : nullptr;
            if (holder != nullptr && holder->LoaderName() == name) Queue(lookup);
        }
    }
    if (queue != nullptr) queue->IsDebug = false;
}

void LoadedMainJson::Queue(const HolderLookup& lookup) {
    ILoadedJson* holder = lookup ? lookup() : nullptr;
    if (holder == nullptr) return;
    // Download has to come first: WatchLoader finds the loader by searching the queue, and one not
    // yet in it would go unwatched.
    holder->Download();
    WatchLoader(holder->LoaderName());
}

void LoadedMainJson::WatchLoader(const std::string& loaderName) {
    LoadersQueue* queue = LoadersQueue::Instance();
    if (queue == nullptr) return;
    // Watches hold loaders weakly, so those of destroyed loaders are dropped here and do not pile
    // up over the updates.
    std::erase_if(_watches, [](const Watch& w) { return w.loader.expired(); });
    for (const auto& queued : queue->_loaders) {
        auto json = std::dynamic_pointer_cast<ServerLoaders::JsonServerLoader>(queued);
        if (!json || json->LoaderName() != loaderName) continue;
        // A loader still queued from an earlier update already has its hook. Queued by two updates
        // in a row, it keeps one watch, and its arrival is handled once.
        const bool watched =
            std::any_of(_watches.begin(), _watches.end(), [&](const Watch& w) { return w.loader.lock() == queued; });
        if (watched) continue;
        // The path is copied into the delegate, because the version list is searched by file name
        // when the download succeeds.
        const std::string fileName = json->ExtResourcePath();
        auto onSuccess = engine::Delegate<void(ServerLoaders::ServerLoader&)>::Lambda(
            this, [this, fileName](ServerLoaders::ServerLoader& loader) { FileArrived(loader, fileName); });
        queued->DownloadSuccess.Add(onSuccess);
        _watches.push_back({queued, onSuccess});
    }
}

void LoadedMainJson::FileArrived(ServerLoaders::ServerLoader& loader, const std::string& fileName) {
    // One arrival per queueing: the next update watches again.
    for (auto it = _watches.begin(); it != _watches.end(); ++it) {
        if (it->loader.lock().get() != &loader) continue;
        loader.DownloadSuccess.Remove(it->onSuccess);
        _watches.erase(it);
        break;
    }
    // The list may have been synced again since the file was queued; a file it no longer names has
    // no mark to clear.
    if (!_local.ContainsFileName(fileName)) return;
    _local.SetUpdated(fileName);
    SaveLocal();
}

void LoadedMainJson::UnwatchAll() {
    for (const Watch& w : _watches) {
        if (auto loader = w.loader.lock()) loader->DownloadSuccess.Remove(w.onSuccess);
    }
    _watches.clear();
}

void LoadedMainJson::SaveLocal() {
    JsonSaveLoad::Save(PathKeys::MainJsonName, _local);
}

}  // namespace mx
