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
    if (!levels) {
        LoadedContentJson* content = LoadedContentJson::Instance();
        const GameContentDTO* local = content != nullptr ? content->GetLocalContentDTO() : nullptr;
        // Without a levels copy of any kind the local read has nothing to offer.
        if (local == nullptr) return nullptr;
        levels = local->MenuLevelsDTO;
    }
    root->MenuLevelsDTO = std::move(levels);
    return root;
}

}  // namespace mx::ServerLoaders
