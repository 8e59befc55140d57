/*
 * Turns the palette lists stored in equipment bundles into finished palettes.
 * GetPaletteItemsBundlePairs reads the lists; UnpackPaletteItems then finds each entry's equipment
 * in an index built from the catalogue record, copies names, cost and groups from it, loads the
 * art from the bundle the list came from and hands both palette vectors to the Done callback.
 * Textures and the previews of texture palettes go through caches that live for one run.
 * AnyEquipBundleNotUpdated is a separate check to make beforehand, and GetDefaultBrand supplies
 * the fallback preview.
 */
#include "src/customization/unpack/CustomizationUnpacker.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/bundles/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/ResourceUnpacker.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"

namespace mx {

namespace {

constexpr const char* kRider = "rider";

// What a palette takes over from its equipment, its slot and its brand.
struct IndexedEquipment {
    int Id = 0;
    std::string Name;
    std::string SlotName;
    std::string BrandName;
    int Cost = 0;
    int CostCategory = 0;
    int Unlocked = 0;
    std::string ModelName;
    std::string PairRoot;
    std::vector<std::string> Groups;
    std::vector<std::string> UniqueList;
};

// Joins each equipment with the first brand and slot whose ids match. The map holds copies, so it
// does not depend on the record afterwards; with duplicate equipment ids emplace keeps the first.
std::map<int, IndexedEquipment> IndexEquipments(const CustomizatorDTO& record) {
    std::map<int, IndexedEquipment> index;
    for (const EquipmentDto& equipment : record.Equipments) {
        const auto brand = std::find_if(record.Brands.begin(), record.Brands.end(),
                                        [&](const BrandDTO& b) { return b.Id == equipment.Brand; });
        const auto slot = std::find_if(record.EquipTypes.begin(), record.EquipTypes.end(),
                                       [&](const EquipTypeDTO& t) { return t.Id == equipment.Type; });
        if (brand == record.Brands.end() || slot == record.EquipTypes.end()) {
            engine::Debug::LogWarning("Customization " + record.EquipId + ": equipment " +
                                      std::to_string(equipment.Id) +
                                      " names no brand or slot of the object; its palettes are left out");
            // Staying out of the index is what drops the palettes: UnpackPaletteItems skips
            // entries whose EquipFk finds nothing.
            continue;
        }
        index.emplace(equipment.Id,
                      IndexedEquipment{equipment.Id, equipment.Name, slot->Name, brand->Name, equipment.Cost,
                                       equipment.CostCategory, equipment.Unlocked, equipment.ModelName,
                                       equipment.PairRoot, equipment.Groups, equipment.UniqueList});
    }
    return index;
}

// A run's cache of loaded assets by bundle and name; a miss is remembered as null.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>>;

// Returns the stored asset for the key, or runs load and stores its result, null included, so a
// map the bundle lacks is asked for once per run however many palettes name it.
template <class T>
std::shared_ptr<T> Cached(Cache<T>& cache, const std::string& key, const std::function<std::shared_ptr<T>()>& load) {
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto loaded = load();
    cache.emplace(key, loaded);
    return loaded;
}

// Fills what texture and model palettes have in common. Only PaletteIndex, EquipFk and the last of
// the four names come from the list entry; the rest comes from the equipment, so its palettes
// agree on cost and groups.
void CopyStyle(CustomizableEndPoint& palette, const BasePaletteItemDTO& entry, const IndexedEquipment& equipment) {
    palette.PaletteIndex = entry.Id;
    palette.EquipFk = entry.EquipFk;
    palette.ModelName = equipment.ModelName;
    palette.Names = Names{equipment.SlotName, equipment.BrandName, equipment.Name, entry.Name};
    palette.StyleCost = equipment.Cost;
    palette.StyleCostCategory = equipment.CostCategory;
    palette.StyleBought = equipment.Unlocked;
    palette.Groups = equipment.Groups;
    palette.UniqueList = equipment.UniqueList;
}

std::shared_ptr<engine::Template> LoadTemplate(BundleUnpacker& unpacker, const std::string& bundle,
                                               const IndexedEquipment& equipment) {
    // Without a model name the template is null and the bundle is not asked.
    if (equipment.ModelName.empty()) return nullptr;
    return ResourceUnpacker::Unpack<engine::Template>(unpacker, bundle, equipment.ModelName);
}

std::shared_ptr<engine::Sprite> PreviewOrDefault(std::shared_ptr<engine::Sprite> preview) {
    return preview ? preview : CustomizationUnpacker::GetDefaultBrand();
}

}  // namespace

std::shared_ptr<engine::Sprite> CustomizationUnpacker::GetDefaultBrand() {
    static std::shared_ptr<engine::Sprite> cached;
    if (cached) return cached;
    // Drops the path's first character, so the path from PathKeys must not be empty.
    const std::string path = PathKeys::GetBrandsResourcePath(PathKeys::DefaultBrand).substr(1);
    for (const auto& sprite : engine::Resources::LoadAll<engine::Sprite>(path)) {
        if (sprite && sprite->name() == PathKeys::DefaultBrand) {
            cached = sprite;
            break;
        }
    }
    return cached;
}

bool CustomizationUnpacker::AnyEquipBundleNotUpdated(const std::string& controllerId) {
    const LoadedEquipmentsJson* catalogue = LoadedEquipmentsJson::Registered();
    // With no catalogue, or no bundles listed for the object, there is nothing to be out of date,
    // so the answer is false and the caller goes on.
    if (catalogue == nullptr) return false;
    const std::vector<std::string> bundles = catalogue->GetAllBundles(controllerId);
    if (bundles.empty()) return false;
    const LoadedBundlesJson* holder = LoadedBundlesJson::Instance();
    // Without a bundle catalogue no bundle can be shown current.
    if (holder == nullptr) return true;
    return !holder->GetNotUpdatedBundles(bundles).empty();
}

CustomizationUnpacker::BundlePairs CustomizationUnpacker::GetPaletteItemsBundlePairs(
    BundleUnpacker& unpacker, const std::string& controllerId, const std::vector<EquipmentDto>& equipments) {
    std::vector<const EquipmentDto*> ordered;
    for (const EquipmentDto& equipment : equipments) ordered.push_back(&equipment);
    // The sort is stable, so equipment order survives within each of the two groups: bundles b,
    // default_a, a become default_a, b, a.
    std::stable_sort(ordered.begin(), ordered.end(), [](const EquipmentDto* a, const EquipmentDto* b) {
        return a->BundleName.starts_with("default_") && !b->BundleName.starts_with("default_");
    });
    const std::string listName = std::string(PathKeys::PaletteItemsJsonName) + "_" + controllerId;
    BundlePairs pairs;
    for (const EquipmentDto* equipment : ordered) {
        const std::string& bundle = equipment->BundleName;
        if (bundle.empty()) continue;
        // Several equipments can share a bundle; its list is kept once, or its palettes would
        // appear twice.
        if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == bundle; })) continue;
        if (auto list = ResourceUnpacker::UnpackJson<PaletteItemsDTO>(unpacker, bundle, listName))
            pairs.emplace_back(bundle, std::move(*list));
    }
    return pairs;
}

// The parameters are taken by value because the coroutine frame must own them across the waits; a
// reference could dangle once the caller moves on. Done may be empty; otherwise it is called at
// the end, with empty vectors if no entry matched.
engine::Routine CustomizationUnpacker::UnpackPaletteItems(std::shared_ptr<BundleUnpacker> unpacker, BundlePairs pairs,
                                                          CustomizatorDTO record, Done done) {
    const std::map<int, IndexedEquipment> index = IndexEquipments(record);
    Cache<engine::Texture2D> textures;
    Cache<engine::Sprite> sprites;

    if (record.EquipId == kRider) {
        // Two loads of the whole pack instead of one load per asset.
        const std::string pack = PathKeys::EquipPackBundle;
        if (auto request = ResourceUnpacker::UnpackAllAsync<engine::Texture2D>(*unpacker, pack)) {
            co_await request;
            // The key is bundle, underscore, asset name, just as the lookups below build it, so
            // entries of this pack's list are served from the cache. A name not found in the pack
            // still goes through a single load.
            for (const auto& texture : request->GetAllAssets<engine::Texture2D>())
                if (texture) textures[pack + "_" + texture->name()] = texture;
        }
        if (auto request = ResourceUnpacker::UnpackAllAsync<engine::Sprite>(*unpacker, pack)) {
            co_await request;
            for (const auto& sprite : request->GetAllAssets<engine::Sprite>())
                if (sprite) sprites[pack + "_" + sprite->name()] = sprite;
        }
    }
    // Every object waits at least this one frame; after it all palettes are built without another
    // pause.
    co_await engine::NextFrame{};

    std::vector<std::shared_ptr<TexturePaletteItem>> texturePalettes;
    std::vector<std::shared_ptr<ModelPaletteItem>> modelPalettes;
    for (const auto& [bundle, list] : pairs) {
        auto texture = [&](const std::string& name) {
            return Cached<engine::Texture2D>(textures, bundle + "_" + name, [&] {
                return ResourceUnpacker::Unpack<engine::Texture2D>(*unpacker, bundle, name);
            });
        };
        for (const BasePaletteItemDTO& entry : list.TexurePaletteItems) {
            const auto equipment = index.find(entry.EquipFk);
            if (equipment == index.end()) continue;
            // A TextureName of wood gives map_wood_albedo, map_wood_ao, map_wood_metallic and
            // map_wood_normal. A filled Albedo replaces only the first of these and is used as it
            // stands.
            const std::string stem = "map_" + entry.TextureName;
            auto palette = std::make_shared<TexturePaletteItem>();
            CopyStyle(*palette, entry, equipment->second);
            palette->Maps.Diffuse = texture(entry.Albedo.empty() ? stem + "_albedo" : entry.Albedo);
            palette->Maps.Occlusion = texture(stem + "_ao");
            palette->Maps.Metallic = texture(stem + "_metallic");
            palette->Maps.Normal = texture(stem + "_normal");
            const std::string previewName = "palette_preview_" + entry.TextureName;
            palette->Previews.PalettePreview = Cached<engine::Sprite>(sprites, bundle + "_" + previewName, [&] {
                // The fallback is applied inside the load, so the cache keeps the default picture
                // for a missing preview and later palettes get it too.
                return PreviewOrDefault(ResourceUnpacker::UnpackSprite(*unpacker, bundle, previewName));
            });
            palette->Mouldset = LoadTemplate(*unpacker, bundle, equipment->second);
            texturePalettes.push_back(std::move(palette));
        }
        for (const BasePaletteItemDTO& entry : list.ModelPaletteItems) {
            const auto equipment = index.find(entry.EquipFk);
            if (equipment == index.end()) continue;
            auto palette = std::make_shared<ModelPaletteItem>();
            CopyStyle(*palette, entry, equipment->second);
            // Model palettes get no maps here, and their preview is loaded straight from the
            // bundle, not through the cache.
            palette->Previews.PalettePreview = PreviewOrDefault(
                ResourceUnpacker::UnpackSprite(*unpacker, bundle, "palette_preview_" + entry.TextureName));
            palette->Mouldset = LoadTemplate(*unpacker, bundle, equipment->second);
            modelPalettes.push_back(std::move(palette));
        }
    }
    // Drops the caches' references before the callback runs, so preloaded assets that no palette
    // uses are not held during it.
    textures.clear();
    sprites.clear();
    if (done) done(std::move(texturePalettes), std::move(modelPalettes));
}

}  // namespace mx
