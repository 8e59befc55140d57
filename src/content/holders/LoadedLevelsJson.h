#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "src/content/holders/HolderListeners.h"

namespace mx {

class LoadLocalSuccess;
class LoadServerSuccess;

// Keeps the levels catalogue of the content file: the local copy (the preference "mx_levels", else the
// levels of the local content copy) and, after each content download, the server's, which replaces the
// local one, is stored and announced with LoadedLocalLevelJsonChanged. The catalogue's records belong
// to the level menus, which are built after this code, so it is kept as its JSON; the menus read it
// with their own reader (Local, LocalText) when the event comes. Kept across scene loads; later copies
// destroy themselves when they wake. Main thread only.
class LoadedLevelsJson : public HolderListeners<LoadedLevelsJson> {
public:
    static constexpr const char* Group = "main2";

    // The awake, registered holder; null before it woke (never creates one).
    static LoadedLevelsJson* Registered() { return _registered.Get(); }

    std::string LoaderName() const;
    std::string LoaderGroup() const { return Group; }

    // A local catalogue is in place.
    bool Initialized = false;
    // Awake; the content holder waits for it.
    bool ReadyToLoad = false;

    // The local catalogue (a JSON object), none before one was taken.
    const std::optional<engine::json::Json>& Local() const { return _local; }
    // Its JSON text; empty before one was taken.
    std::string LocalText() const;

    void Awake() override;

private:
    friend class HolderListeners<LoadedLevelsJson>;
    void Subscribe(EventManager& bus, bool add);
    void OnLoadLocal(const LoadLocalSuccess& event);
    void OnLoadServer(const LoadServerSuccess& event);
    void LocalChanged();

    static inline engine::Ref<LoadedLevelsJson> _registered;

    std::optional<engine::json::Json> _local;
    std::optional<engine::json::Json> _server;
    bool _isLocalAlreadyLoaded = false;
};

}  // namespace mx
