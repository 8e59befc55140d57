#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/frame/Singleton.h"

namespace mx {

// Owns the download and the local read of the content file "mx_content" (the bundle catalogue, the
// levels catalogue and the sponsor banners in one root). Its loader is built once the bundle and
// levels holders are both awake, and the local read follows 0.4 s later; the holders then take their
// parts from LoadLocalSuccess and, after each download, from LoadServerSuccess. Kept across scene
// loads; later copies destroy themselves when they wake. Main thread only.
class LoadedContentJson : public Singleton<LoadedContentJson>, public ILoadedJson {
public:
    static constexpr const char* Group = "main2";
    static constexpr float LocalReadDelay = 0.4f;

    LoadedContentJson();
    LoadedContentJson(const LoadedContentJson& other);

    // The awake, registered holder; null before it woke (never creates one).
    static LoadedContentJson* Registered() { return _registered.Get(); }

    // "mx_content", or "mx_content_debug_2" while the content debug switch is on.
    std::string LoaderName() const override;
    std::string LoaderGroup() const { return Group; }
    // Queues the loader; nothing before the loader is built.
    void Download() override;
    // The loader's local read (LoadLocalSuccess).
    void LoadLocal();
    // Builds the loader and schedules the local read, once, when both catalogue holders are awake.
    void CheckJsonLoaders();
    // The content copy kept locally (the preference of the content name, else the shipped file), read
    // once and kept for the run; null when there is none.
    const GameContentDTO* GetLocalContentDTO();

    bool IsLoaderBuilt() const { return !_isNotLoaded; }
    const std::shared_ptr<ServerLoaders::JsonServerLoader>& Loader() const { return _jsonServerLoader; }

    void Awake() override;

private:
    static inline engine::Ref<LoadedContentJson> _registered;

    bool _isNotLoaded = true;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;
    std::optional<GameContentDTO> _localContentDTO;
};

}  // namespace mx
