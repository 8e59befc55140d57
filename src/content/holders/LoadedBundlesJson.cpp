/*
 * Keeps the local bundle catalogue in step with three bus events: a local read, a server read and
 * a finished download. The first local catalogue comes from the stored copy or from FirstRunBuild,
 * a coroutine spread over frames, and passes through TakeLocal. A server catalogue goes through
 * UpdateLocal and may arrive while that build is still running. Accepted changes end in
 * LocalChanged, which refreshes the public copy and announces the first catalogue once.
 */
#include "src/content/holders/LoadedBundlesJson.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/bundles/TextAsset.h"
#include "engine/core/Waits.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/download/BundleServerLoader.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedContentJson.h"
#include "src/frame/BusEvents.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"

namespace mx {
namespace {

// Gives null for another kind of loadable as well as for a null pointer, and the callers then
// ignore the event.
const GameContentDTO* ContentRoot(IServerLoadable* loadable) {
    return dynamic_cast<const GameContentDTO*>(loadable);
}

}  // namespace

std::string LoadedBundlesJson::LoaderName() const {
    return PathKeys::BundlesJsonName;
}

void LoadedBundlesJson::Awake() {
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    // Listeners go in before CheckJsonLoaders, because that call may schedule the local read whose
    // event this holder needs. ReadyToLoad must be true by then too, or the check returns early.
    StartListening();
    ReadyToLoad = true;
    if (LoadedContentJson* content = LoadedContentJson::Instance()) content->CheckJsonLoaders();
}

void LoadedBundlesJson::Subscribe(EventManager& bus, bool add) {
    Listen<LoadLocalSuccess>(bus, add, &LoadedBundlesJson::OnLoadLocal);
    Listen<LoadServerSuccess>(bus, add, &LoadedBundlesJson::OnLoadServer);
    Listen<DownloadDone>(bus, add, &LoadedBundlesJson::OnDownloadDone);
}

// With only "a" current, asking for {"b", "a", "b"} gives {"b"}.
std::vector<std::string> LoadedBundlesJson::GetNotUpdatedBundles(const std::vector<std::string>& bundles) const {
    const std::vector<std::string> updated = _local.GetUpdatedNames();
    std::vector<std::string> missing;
    for (const std::string& name : bundles) {
        if (std::find(updated.begin(), updated.end(), name) != updated.end()) continue;
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
    }
    return missing;
}

void LoadedBundlesJson::DownloadGroups(const std::vector<std::string>& groups) {
    for (const SceneBundle& entry : _local.GetNotUpdatedInGroups(groups)) AddLoadedItem(entry);
}

void LoadedBundlesJson::AddLoadedItem(const SceneBundle& updatable) {
    LoadersQueue* queue = LoadersQueue::Instance();
    if (queue == nullptr) return;
    const std::string name = updatable.Name;
    // Runs later, so it copies the name and looks the holder up afresh; neither the entry nor this
    // object has to live that long.
    auto stillMissing = [name] {
        const LoadedBundlesJson* holder = Registered();
        return holder != nullptr && !holder->GetNotUpdatedBundles({name}).empty();
    };
    queue->Add(std::make_shared<ServerLoaders::BundleServerLoader>(
        std::to_string(updatable.Version), name, updatable.LoadGroup, std::move(stillMissing), false));
}

void LoadedBundlesJson::AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    if (_initialized) {
        if (listener.IsAlive()) listener();
        return;
    }
    AllBundlesLoadedEvent.Add(listener);
}

void LoadedBundlesJson::RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    AllBundlesLoadedEvent.Remove(listener);
}

void LoadedBundlesJson::OnLoadLocal(const LoadLocalSuccess& event) {
    const GameContentDTO* root = ContentRoot(event.Loadable);
    // A further local read must not replace a catalogue already in place or start a second build.
    if (root == nullptr || _initialized || _firstRunBuilding) return;
    if (root->SceneBundles) {
        TakeLocal(*root->SceneBundles);
        return;
    }
    // First run, or a stored catalogue that does not read: build it from what was shipped.
    _firstRunBuilding = true;
    StartCoroutine(FirstRunBuild());
}

engine::Routine LoadedBundlesJson::FirstRunBuild() {
    std::optional<SceneBundles> catalogue;
    if (LoadedContentJson* content = LoadedContentJson::Instance()) {
        if (const GameContentDTO* local = content->GetLocalContentDTO()) catalogue = local->SceneBundles;
    }
    if (!catalogue) {
        // Clearing the flag lets a later local read try the build again.
        _firstRunBuilding = false;
        co_return;
    }
    for (SceneBundle& entry : catalogue->Bundles) {
        if (!entry.IsNotUpdated) continue;
        std::optional<SceneBundle> read;
        {
            BundleUnpacker unpacker;
            // A bundle the app does not hold simply stays missing.
            const int index = unpacker.Open(entry.Name);
            auto request =
                index >= 0 ? unpacker.LoadAssetAsync<engine::TextAsset>(index, PathKeys::BundleItemsJsonName) : nullptr;
            if (request) {
                co_await request;
                const auto text = request->GetAsset<engine::TextAsset>();
                if (text && !text->text().empty()) read = JsonSaveLoad::JsonDecode<SceneBundle>(text->text());
            }
            unpacker.Dispose();
        }
        // Called once the unpacker is disposed and out of scope, so it no longer has a hand on the
        // bundle just read.
        BundleUnpacker::CloseUnused();
        // A bundle that did not read keeps its mark and gets an empty item list, so it still
        // counts as missing.
        entry.BundleItems = read ? read->BundleItems : std::vector<BundleItem>();
        if (read) {
            entry.IsNotUpdated = false;
            co_await engine::NextFrame{};
        }
    }
    _firstRunBuilding = false;
    TakeLocal(std::move(*catalogue));
}

void LoadedBundlesJson::TakeLocal(SceneBundles catalogue) {
    // A downloaded catalogue got here first; it wins.
    if (_initialized) return;
    _local = std::move(catalogue);
    if (PrefsHelper::HasKey(PathKeys::BundlesJsonName)) {
        LocalChanged();
    } else {
        SaveLocal();
    }
}

void LoadedBundlesJson::OnLoadServer(const LoadServerSuccess& event) {
    const GameContentDTO* root = ContentRoot(event.Loadable);
    if (root == nullptr || !root->SceneBundles) return;
    UpdateLocal(*root->SceneBundles);
}

void LoadedBundlesJson::UpdateLocal(const SceneBundles& server) {
    _server = server;
    std::vector<SceneBundle> removed;
    _local.Sync(_server, removed);
    // Entries that Sync reports as removed leave the queue before the main group is queued from
    // the merged catalogue.
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->RemoveRange(removed);
    SaveLocal();
    for (const SceneBundle& entry : _local.GetNotUpdatedByGroup(MainGroup)) AddLoadedItem(entry);
}

void LoadedBundlesJson::OnDownloadDone(const DownloadDone& event) {
    // Downloads of files the catalogue does not list are skipped, and so is a failed one, whose
    // entry keeps its mark.
    if (event.IsError || _local.GetByFileName(event.FileName) == nullptr) return;
    _local.SetUpdated(event.FileName, _server);
    SaveLocal();
}

void LoadedBundlesJson::LocalChanged() {
    // The copy and the flag are set before the event is raised, so a listener reading the cache
    // sees the new catalogue, and a listener added from inside a callback is called at once.
    SceneBundlesCache = _local.Clone();
    if (!_initialized) {
        _initialized = true;
        AllBundlesLoadedEvent.Invoke();
    }
}

void LoadedBundlesJson::SaveLocal() {
    JsonSaveLoad::Save(PathKeys::BundlesJsonName, _local);
    LocalChanged();
}

}  // namespace mx
