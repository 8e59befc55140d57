#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/content/holders/SceneBundles.h"
#include "src/content/holders/HolderListeners.h"

namespace mx {

class DownloadDone;
class LoadLocalSuccess;
class LoadServerSuccess;

// Keeps the local bundle catalogue (preference "mx_bundles"): built on the first run from the shipped
// content file and the bundles shipped with the app, synced with the catalogue part of every
// downloaded content file, which queues the out-of-date bundles of the main group "main3"; other
// groups download on demand (DownloadGroups). A bundle becomes current when its file has arrived and
// its item list reads. The splash and the loading scene wait for its first local catalogue. Kept
// across scene loads; later copies destroy themselves when they wake. Main thread only.
class LoadedBundlesJson : public HolderListeners<LoadedBundlesJson>, public IBundleCatalogue {
public:
    static constexpr const char* MainGroup = "main3";

    // The awake, registered holder; null before it woke (never creates one).
    static LoadedBundlesJson* Registered() { return _registered.Get(); }

    std::string LoaderName() const;

    // Awake; the content holder waits for it.
    bool ReadyToLoad = false;
    bool Initialized() const override { return _initialized; }
    // A copy of the local catalogue refreshed at each change; lookups by item name read it.
    SceneBundles SceneBundlesCache;
    // Raised once per run, when the first local catalogue is in place.
    engine::Event<> AllBundlesLoadedEvent;

    // The given names that are not names of current entries, each once, in the given order (a name
    // the catalogue does not list is missing too).
    std::vector<std::string> GetNotUpdatedBundles(const std::vector<std::string>& bundles) const;
    std::vector<std::string> GetGroups(const std::vector<std::string>& bundles) const {
        return _local.GetGroups(bundles);
    }
    bool HasNotUpdatedInMain() const { return _local.HasNotUpdatedInMain(); }
    std::optional<std::string> GetParentName(std::string_view bundleName, std::string_view name) const {
        return _local.GetParentItem(bundleName, name);
    }
    // Queues every marked entry of those groups, in list order.
    void DownloadGroups(const std::vector<std::string>& groups);
    // Queues a bundle loader for the entry; it stays worth a retry while the entry is missing.
    void AddLoadedItem(const SceneBundle& updatable);

    const SceneBundles& Local() const { return _local; }
    const SceneBundles& Server() const { return _server; }

    // As the splash sees it: a listener added before the first catalogue hears it once; one added
    // afterwards is called at once, so a late listener never waits for an event that has passed.
    void AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;
    void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;

    void Awake() override;

private:
    friend class HolderListeners<LoadedBundlesJson>;
    void Subscribe(EventManager& bus, bool add);
    void OnLoadLocal(const LoadLocalSuccess& event);
    void OnLoadServer(const LoadServerSuccess& event);
    void OnDownloadDone(const DownloadDone& event);
    engine::Routine FirstRunBuild();
    void TakeLocal(SceneBundles catalogue);
    void UpdateLocal(const SceneBundles& server);
    void LocalChanged();
    void SaveLocal();

    static inline engine::Ref<LoadedBundlesJson> _registered;

    SceneBundles _local;
    SceneBundles _server;
    bool _initialized = false;
    bool _firstRunBuilding = false;
};

}  // namespace mx
