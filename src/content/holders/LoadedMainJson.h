#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/holders/JsonVersions.h"
#include "src/content/holders/HolderListeners.h"

namespace mx {

class LoadLocalSuccess;
class LoadServerSuccess;

// Holds the version list "mx_main_json", the first download of every content update: its arrival
// marks the data files that are out of date and queues their holders. A file's mark is cleared only
// when its holder's loader reports success, which for a data file means it arrived and its record
// read; a file that arrives broken stays out of date, so the next update fetches it again. Kept across
// scene loads; later copies destroy themselves when they wake. Main thread only.
//
// The holders it can queue sit in fixed slots; the ones of this code are filled by default, later code
// fills its own from its install:
//   LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Parameters, [] { return LoadedParameters::Instance(); });
class LoadedMainJson : public HolderListeners<LoadedMainJson>, public ILoadedJson {
public:
    static constexpr float DelayDownload = 0.4f;
    static constexpr const char* Group = "main1";

    // The holders in the order they are queued.
    enum class Holder : std::size_t { Equipments = 0, Content, Parameters, Texts, CDN, Count };
    using HolderLookup = std::function<ILoadedJson*()>;

    // Fills (or, with an empty lookup, empties) a slot; read when the list is built at wake.
    static void ProvideHolder(Holder slot, HolderLookup lookup);
    // Whether a sponsor banner is still missing; the content file is fetched again while one is.
    static void ProvideBannersPending(std::function<bool()> pending);
    // Back to the holders of this code only (a new run in the same process, tests).
    static void ResetProviders();

    static LoadedMainJson* Registered() { return _registered.Get(); }

    // Queue the loader at the first menu entry of the run.
    bool _isAutoDownload = true;
    // Queue only the tuning holder (a developer switch).
    bool _isLoadOnlyParameters = false;

    std::string LoaderName() const override;
    std::string LoaderGroup() const { return Group; }
    // Queues the loader.
    void Download() override;

    const JsonVersions& Local() const { return _local; }
    const std::shared_ptr<ServerLoaders::JsonServerLoader>& Loader() const { return _jsonServerLoader; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Watch {
        std::weak_ptr<ServerLoaders::ServerLoader> loader;
        engine::Delegate<void(ServerLoaders::ServerLoader&)> onSuccess;
    };

    static std::array<HolderLookup, static_cast<std::size_t>(Holder::Count)>& Providers();
    static std::function<bool()>& BannersPending();

    friend class HolderListeners<LoadedMainJson>;
    void Subscribe(EventManager& bus, bool add);
    void OnLoadLocal(const LoadLocalSuccess& event);
    void OnLoadServer(const LoadServerSuccess& event);
    void UpdateLocal();
    void Queue(const HolderLookup& lookup);
    void WatchLoader(const std::string& loaderName);
    void FileArrived(ServerLoaders::ServerLoader& loader, const std::string& fileName);
    void UnwatchAll();
    void SaveLocal();

    static inline engine::Ref<LoadedMainJson> _registered;

    JsonVersions _local;
    JsonVersions _server;
    std::vector<HolderLookup> _main2LoadedJsons;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;
    std::vector<Watch> _watches;
    bool _isLocalAlreadyLoaded = false;
};

}  // namespace mx
