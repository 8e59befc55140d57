#pragma once
// Built-in resources: assets shipped with the game, looked up by their path below the
// shipped Resources folder ("Brands/BrandPreviewQuor_white", "divisions/division_1",
// "TrackIcons/icons_x"), without extension and without regard to letter case.
//
// The folder holds bundle files ("*.bundle", built from content/resources at build time);
// they are opened on the first lookup and stay open. A path names one asset; for sprites it
// may also name their texture, so Load<Sprite>("Brands/X") gives the first sprite of the
// texture Brands/X.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundle.h"

namespace engine {

class Resources {
public:
    static std::shared_ptr<Object> Load(std::string_view path, std::optional<AssetType> kind = std::nullopt);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, BundleAssetKind<T>()));
    }

    // Everything of the type at `path` (the asset and its sub-assets) or, when `path` is a
    // folder, below it; "" is every resource.
    static std::vector<std::shared_ptr<Object>> LoadAll(std::string_view path, std::optional<AssetType> kind);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& o : LoadAll(path, BundleAssetKind<T>()))
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(std::move(t));
        return out;
    }

    // Completes on the main thread of a later frame.
    static std::shared_ptr<AssetBundleRequest> LoadAsync(std::string_view path, std::optional<AssetType> kind);
    template <class T>
    static std::shared_ptr<AssetBundleRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, BundleAssetKind<T>());
    }

    // Default: <Application::streamingAssetsPath()>/Resources. Changing it closes what was open.
    static std::string rootFolder();
    static void set_rootFolder(std::string folder);
    // Closes the resource bundles, keeping objects already loaded.
    static void UnloadAll();
};

}  // namespace engine
