/*
 * Finds a sprite by asking the bundle catalogue first whether the bundle is current and where the
 * sprite is stored.
 */
#include "src/content/holders/ResourceUnpacker.h"

#include <string>

#include "src/content/holders/LoadedBundlesJson.h"

namespace mx {

std::shared_ptr<engine::Sprite> ResourceUnpacker::UnpackSprite(BundleUnpacker& unpacker, std::string_view bundleName,
                                                               std::string_view name) {
    LoadedBundlesJson* catalogue = LoadedBundlesJson::Instance();
    if (catalogue == nullptr || !catalogue->GetNotUpdatedBundles({std::string(bundleName)}).empty()) return nullptr;
    const std::optional<std::string> parent = catalogue->GetParentName(bundleName, name);
    // No parent means the sprite is stored under its own name, or the catalogue does not list it;
    // a direct load covers both.
    if (!parent) return Unpack<engine::Sprite>(unpacker, bundleName, name);
    for (const auto& sprite : UnpackSubAssets<engine::Sprite>(unpacker, bundleName, *parent)) {
        if (sprite && sprite->name() == name) return sprite;
    }
    return nullptr;
}

}  // namespace mx
