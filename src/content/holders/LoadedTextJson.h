#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/LoadingTip.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/holders/ServerTextsDTO.h"
#include "src/content/holders/TipDTO.h"
#include "src/content/holders/TipsCache.h"
#include "src/content/holders/HolderListeners.h"

namespace mx {

class LoadServerSuccess;

// Holds the loading-screen tips of the texts file "mx_texts" and hands them out one by one. At wake it
// reads the copy of an earlier download (else the shipped one); every later download replaces the tips
// and reshuffles them. Kept across scene loads; later copies destroy themselves when they wake. Main
// thread only.
class LoadedTextJson : public HolderListeners<LoadedTextJson>, public ILoadedJson, public ILoadingTipsSource {
public:
    using ServerTextsDTO = mx::ServerTextsDTO;
    using TipDTO = mx::TipDTO;
    using Tip = LoadingTip;
    using TipsCache = mx::TipsCache;

    static constexpr const char* Name = "mx_texts";
    static constexpr const char* Group = "main2";

    static LoadedTextJson* Registered() { return _registered.Get(); }

    std::string LoaderName() const override { return Name; }
    std::string LoaderGroup() const { return Group; }
    // Queues the loader.
    void Download() override;

    bool HasTips() const override { return !_tips.Empty(); }
    // The next tip of the shuffled cycle. Needs HasTips.
    Tip GetNextTip() override { return _tips.GetNextTip(); }
    // The tip last handed out (the first before any). Needs HasTips.
    Tip GetLastTip() override { return _tips.GetLastTip(); }

    const ServerTextsDTO& Server() const { return _server; }
    const std::shared_ptr<ServerLoaders::JsonServerLoader>& Loader() const { return _jsonServerLoader; }

    void Awake() override;

private:
    friend class HolderListeners<LoadedTextJson>;
    void Subscribe(EventManager& bus, bool add);
    void OnLoadServer(const LoadServerSuccess& event);

    static inline engine::Ref<LoadedTextJson> _registered;

    ServerTextsDTO _server;
    TipsCache _tips;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;
};

}  // namespace mx
