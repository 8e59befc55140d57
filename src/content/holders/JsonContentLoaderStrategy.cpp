#include "src/content/holders/JsonContentLoaderStrategy.h"

#include <optional>

#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/LoadedContentJson.h"

namespace mx::ServerLoaders {

std::unique_ptr<IServerLoadable> JsonContentLoaderStrategy::LoadLocal(const std::string&, const std::string&) {
    auto root = std::make_unique<GameContentDTO>();
    root->SceneBundles =
        JsonSaveLoad::LoadPrefsContainer<SceneBundles>(PathKeys::BundlesJsonName, JsonSaveLoad::NoShippedCopy);
    std::optional<engine::json::Json> levels =
        JsonSaveLoad::LoadPrefsContainer<engine::json::Json>(PathKeys::LevelsJsonName, JsonSaveLoad::NoShippedCopy);
    if (levels && !levels->is_object()) levels.reset();
    LoadedContentJson* content = LoadedContentJson::Instance();
    const GameContentDTO* local = content != nullptr ? content->GetLocalContentDTO() : nullptr;
    if (!levels) {
        // Without a levels copy of any kind the local read has nothing to offer.
        if (local == nullptr) return nullptr;
        levels = local->MenuLevelsDTO;
    }
    root->MenuLevelsDTO = std::move(levels);
    // The sponsor banners of the content copy kept locally (the last download, else the shipped file), so
    // the trackside logos are known before any content sync; a copy whose member is not a record gives
    // none.
    if (local != nullptr && local->SponsorBanners && local->SponsorBanners->is_object())
        root->SponsorBanners = local->SponsorBanners;
    return root;
}

}  // namespace mx::ServerLoaders
