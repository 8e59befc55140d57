#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/Sprite.h"
#include "src/content/holders/BundleUnpacker.h"

namespace mx {

// Open-and-load in one call through the caller's opener, so the bundle index is used at once.
class ResourceUnpacker {
public:
    ResourceUnpacker() = delete;

    template <class T>
    static std::shared_ptr<T> Unpack(BundleUnpacker& unpacker, std::string_view bundleName, std::string_view name) {
        return unpacker.LoadAsset<T>(unpacker.Open(bundleName), name);
    }
    template <class T>
    static std::optional<T> UnpackJson(BundleUnpacker& unpacker, std::string_view bundleName, std::string_view name) {
        return unpacker.LoadJson<T>(unpacker.Open(bundleName), name);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> UnpackSubAssets(BundleUnpacker& unpacker, std::string_view bundleName,
                                                           std::string_view name) {
        return unpacker.LoadAssetWithSubAssets<T>(unpacker.Open(bundleName), name);
    }
    template <class T>
    static std::shared_ptr<engine::AssetBundleRequest> UnpackAllAsync(BundleUnpacker& unpacker,
                                                                      std::string_view bundleName) {
        return unpacker.LoadAllAssetsAsync<T>(unpacker.Open(bundleName));
    }
    template <class T>
    static std::shared_ptr<engine::AssetBundleRequest> UnpackAsync(BundleUnpacker& unpacker,
                                                                   std::string_view bundleName, std::string_view name) {
        return unpacker.LoadAssetAsync<T>(unpacker.Open(bundleName), name);
    }

    // A sprite of a bundle the catalogue holds in its current version: stored on its own, or among
    // the sub-assets of the parent the catalogue names. Nothing for a bundle that is not current (it
    // is not even opened) or a sprite it lacks.
    static std::shared_ptr<engine::Sprite> UnpackSprite(BundleUnpacker& unpacker, std::string_view bundleName,
                                                        std::string_view name);
};

}  // namespace mx
