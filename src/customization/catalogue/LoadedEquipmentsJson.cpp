/*
 * Holds the shop catalogue and serves records, bundle names and unpacked controller data from it.
 * Awake makes the loader and starts the delayed local read; results come back as bus events, which
 * OnLoadLocal and OnLoadServer turn into the current catalogue. Each accepted copy empties the
 * cache of unpacked records, since those were made from the catalogue before it. The getters read
 * the current catalogue, so they find nothing until a copy has been taken.
 */
#include "src/customization/catalogue/LoadedEquipmentsJson.h"

#include "src/content/JsonSaveLoad.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/download/LoadersQueue.h"
#include "src/customization/catalogue/JsonEquipLoaderStrategy.h"
#include "src/customization/unpack/DTOConverter.h"
#include "src/frame/ContentEvents.h"

namespace mx {

void LoadedEquipmentsJson::Awake() {
    // A duplicate leaves here, before it listens or makes a loader, so one holder alone reacts to
    // the events.
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    StartListening();
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        Name, Group, std::make_shared<ServerLoaders::JsonEquipLoaderStrategy>(), false, -1.0f);
    StartCoroutine(ReadLocalLater());
}

engine::Routine LoadedEquipmentsJson::ReadLocalLater() {
    co_await engine::WaitForSeconds(LocalReadDelay);
    LoadLocal();
}

void LoadedEquipmentsJson::Subscribe(EventManager& bus, bool add) {
    Listen<LoadLocalSuccess>(bus, add, &LoadedEquipmentsJson::OnLoadLocal);
    Listen<LoadServerSuccess>(bus, add, &LoadedEquipmentsJson::OnLoadServer);
}

void LoadedEquipmentsJson::Download() {
    // The loader exists only after Awake, so an earlier request does nothing.
    if (!_jsonServerLoader) return;
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void LoadedEquipmentsJson::LoadLocal() {
    if (_jsonServerLoader) _jsonServerLoader->LoadLocal();
}

void LoadedEquipmentsJson::OnLoadLocal(const LoadLocalSuccess& event) {
    // The event is shared by other loaders: a payload that is not a ShopDTO casts to null and is
    // ignored.
    const auto* root = dynamic_cast<const ShopDTO*>(event.Loadable);
    // A server copy taken first wins over the local read.
    if (root == nullptr || _isLocalAlreadyLoaded) return;
    _local = root->Clone();
    Initialized = true;
    _customizationCache.clear();
    _isLocalAlreadyLoaded = true;
}

void LoadedEquipmentsJson::OnLoadServer(const LoadServerSuccess& event) {
    const auto* root = dynamic_cast<const ShopDTO*>(event.Loadable);
    if (root == nullptr) return;  // another file, or a failed download: the old copy stays
    _server = root->Clone();
    _local.Sync(_server);
    // Set here too, so that a delayed local read that ends after the server's copy cannot put
    // older data back.
    _isLocalAlreadyLoaded = true;
    // Saved after the sync, so the next local read starts from the server's lists.
    JsonSaveLoad::Save(Name, _local);
    Initialized = true;
    _customizationCache.clear();
}

std::optional<BikeItemDto> LoadedEquipmentsJson::GetBike(const std::string& bikeId) const {
    const BikeItemDto* bike = _local.GetBikeById(bikeId);
    if (bike == nullptr) return std::nullopt;
    return bike->Clone();
}

std::vector<std::string> LoadedEquipmentsJson::GetAllBundles(const std::string& controllerId) const {
    const CustomizatorDTO* record = _local.GetEquipById(controllerId);
    return record ? record->GetAllBundles() : std::vector<std::string>{};
}

std::vector<SpecialModel> LoadedEquipmentsJson::GetAllSpecialModels(const std::string& controllerId,
                                                                    const std::string& userId) const {
    const CustomizatorDTO* record = _local.GetEquipById(controllerId);
    return record ? record->GetSpecialModels(userId) : std::vector<SpecialModel>{};
}

std::optional<CustomiztionControllerDTO> LoadedEquipmentsJson::GetCustomiztionControllerCache(
    const std::string& controllerId) const {
    const auto found = _customizationCache.find(controllerId);
    if (found == _customizationCache.end()) return std::nullopt;
    return found->second.Clone();
}

// The id is taken by value because the routine suspends and needs it again afterwards as the cache
// key. On a cache hit the callback runs without any conversion.
engine::Routine LoadedEquipmentsJson::GetCustomiztionController(std::string controllerId, Delivered callback) {
    if (auto cached = GetCustomiztionControllerCache(controllerId)) {
        if (callback) callback(std::move(*cached));
        co_return;
    }
    const CustomizatorDTO* record = _local.GetEquipById(controllerId);
    // The conversion writes into this local by reference, which holds because the routine waits
    // for the conversion before it reads the result.
    std::optional<CustomiztionControllerDTO> result;
    // The record is copied: a server copy arriving meanwhile replaces the catalogue under the routine.
    std::optional<CustomizatorDTO> copy;
    if (record != nullptr) copy = record->Clone();
    // Made in a statement of its own: temporaries inside a co_await expression are not safe with every
    // compiler.
    engine::Routine conversion = DTOConverter::GetCustomizationController(
        std::move(copy), [&result](CustomiztionControllerDTO dto) { result = std::move(dto); });
    co_await std::move(conversion);
    // With nothing delivered the callback is not called and nothing is cached, so a later request
    // tries the conversion again.
    if (!result) co_return;
    _customizationCache[controllerId] = std::move(*result);
    // The first requester gets the cached palettes themselves and builds its tree from them.
    if (callback) callback(_customizationCache[controllerId]);
}

}  // namespace mx
