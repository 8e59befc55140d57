#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/content/download/ILoadedJson.h"
#include "src/content/holders/HolderListeners.h"
#include "src/customization/catalogue/ShopDTO.h"
#include "src/customization/unpack/CustomiztionControllerDTO.h"

namespace mx {

class LoadLocalSuccess;
class LoadServerSuccess;

namespace ServerLoaders {
class JsonServerLoader;
}

// Keeps the customization and bike catalogue "mx_shop_v2": the local copy (the stored preference, else
// the shipped file) read 0.9 s after wake, replaced by every server copy the download queue brings
// (stored as the new local copy), and a cache of the unpacked catalogue of each controller. Kept across
// scene loads; later copies destroy themselves when they wake. Main thread only.
class LoadedEquipmentsJson : public HolderListeners<LoadedEquipmentsJson>, public ILoadedJson {
public:
    static constexpr const char* Name = "mx_shop_v2";
    static constexpr const char* Group = "main2";
    static constexpr float LocalReadDelay = 0.9f;

    using Delivered = std::function<void(CustomiztionControllerDTO)>;

    // The awake, registered holder; null before it woke (never creates one).
    static LoadedEquipmentsJson* Registered() { return _registered.Get(); }

    std::string LoaderName() const override { return Name; }
    std::string LoaderGroup() const { return Group; }
    void Download() override;
    void LoadLocal();

    // A local or server copy has been taken.
    bool Initialized = false;

    const ShopDTO& Local() const { return _local; }
    // Copies, so callers never change the catalogue.
    std::optional<BikeItemDto> GetBike(const std::string& bikeId) const;
    std::vector<std::string> GetAllBundles(const std::string& controllerId) const;
    std::vector<SpecialModel> GetAllSpecialModels(const std::string& controllerId, const std::string& userId) const;
    std::optional<CustomiztionControllerDTO> GetCustomiztionControllerCache(const std::string& controllerId) const;
    // Delivers the unpacked catalogue of the controller, from the cache or a conversion; nothing when the
    // conversion delivers nothing (its bundles are not all current).
    engine::Routine GetCustomiztionController(std::string controllerId, Delivered callback);
    void ClearCash() { _customizationCache.clear(); }

    void Awake() override;

private:
    friend class HolderListeners<LoadedEquipmentsJson>;
    void Subscribe(EventManager& bus, bool add);
    void OnLoadLocal(const LoadLocalSuccess& event);
    void OnLoadServer(const LoadServerSuccess& event);
    engine::Routine ReadLocalLater();

    static inline engine::Ref<LoadedEquipmentsJson> _registered;

    bool _isLocalAlreadyLoaded = false;
    std::shared_ptr<ServerLoaders::JsonServerLoader> _jsonServerLoader;
    ShopDTO _server;
    ShopDTO _local;
    std::map<std::string, CustomiztionControllerDTO> _customizationCache;
};

}  // namespace mx
