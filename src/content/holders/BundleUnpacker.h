#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"

namespace mx {

// Opens bundles by name (the downloaded copy under the persistent data folder first, else the shipped
// one) and loads their assets by bundle index. Open bundles live in one process-wide registry with an
// open count per bundle name, guarded by one lock; a bundle whose count is 0 is closed by CloseUnused,
// which ClearAssetBundlesCache runs 0.5 s after the last release (objects already loaded stay usable).
//
// Every opener holds one count on each bundle it opened, also on a bundle somebody else had open
// already, and gives it back once when disposed, so counts always balance and a bundle closes after
// its last user is done with it.
//
//   BundleUnpacker unpacker;
//   const int index = unpacker.Open("mx_d1_l1");
//   auto items = unpacker.LoadJson<SceneBundle>(index, "bundle_items");
//   unpacker.Dispose();
//
// An index is good until the next CloseUnused: take it from Open and use it in the same call. Main
// thread, except that an opener destroyed without Dispose gives its counts back from wherever it is
// destroyed (under the lock) and leaves the close to the next release.
class BundleUnpacker {
public:
    BundleUnpacker() = default;
    BundleUnpacker(const BundleUnpacker&) = delete;
    BundleUnpacker& operator=(const BundleUnpacker&) = delete;
    ~BundleUnpacker();

    // When on, failed asset loads write information lines.
    bool IsDebug = false;

    // The index of the bundle in the registry, opening it when it is not open; -1 when it is in
    // neither folder or does not open.
    int Open(std::string_view bundleName);

    // The named asset of the bundle at the index; null for a bad index or a missing asset.
    template <class T>
    std::shared_ptr<T> LoadAsset(int bundleIndex, std::string_view assetName) {
        const auto bundle = BundleAt(bundleIndex);
        std::shared_ptr<T> asset = bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
        if (!asset && IsDebug) LogFailedLoad(assetName, bundleIndex);
        return asset;
    }

    // The text asset decoded as T; a missing or undecodable text writes its line and gives nothing.
    template <class T>
    std::optional<T> LoadJson(int bundleIndex, std::string_view jsonName) {
        const auto bundle = BundleAt(bundleIndex);
        const auto text = bundle ? bundle->LoadAsset<engine::TextAsset>(jsonName) : nullptr;
        std::optional<T> record = text ? JsonSaveLoad::JsonDecode<T>(text->text()) : std::nullopt;
        if (!record) {
            engine::Debug::Log("Get json " + std::string(jsonName) + " from AssetBundle " + NameOrEmpty(bundleIndex) +
                               " Faild");
        }
        return record;
    }

    // The asset with its sub-assets of type T (the sprites of a texture); empty on every miss.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(int bundleIndex, std::string_view assetName) {
        const auto bundle = BundleAt(bundleIndex);
        if (!bundle) {
            engine::Debug::Log("BundleIndex not found");
            return {};
        }
        auto assets = bundle->LoadAssetWithSubAssets<T>(assetName);
        if (assets.empty() && IsDebug) LogFailedLoad(assetName, bundleIndex);
        return assets;
    }

    // Asynchronous loads a routine can co_await; null for a bad index.
    template <class T>
    std::shared_ptr<engine::AssetBundleRequest> LoadAllAssetsAsync(int bundleIndex) {
        const auto bundle = BundleAt(bundleIndex);
        if (!bundle) {
            engine::Debug::Log("BundleIndex not found");
            return nullptr;
        }
        auto request = bundle->LoadAllAssetsAsync<T>();
        if (!request && IsDebug) LogFailedAsync(bundleIndex);
        return request;
    }
    template <class T>
    std::shared_ptr<engine::AssetBundleRequest> LoadAssetAsync(int bundleIndex, std::string_view name) {
        const auto bundle = BundleAt(bundleIndex);
        if (!bundle) {
            engine::Debug::Log("BundleIndex not found");
            return nullptr;
        }
        auto request = bundle->LoadAssetAsync<T>(name);
        if (!request && IsDebug) LogFailedAsync(bundleIndex);
        return request;
    }

    // The bundle's name; nothing for an index outside the registry.
    std::optional<std::string> GetAssetName(int bundleIndex) const;

    // The bundle in the file; nothing on any failure (a missing file is not worth a log line).
    static std::shared_ptr<engine::AssetBundle> LoadFromFile(const std::string& path);

    // Closes every open bundle whose count is 0 (or that has none), keeping the loaded objects; the
    // indices of the others move down.
    static void CloseUnused();

    // Gives back this opener's counts and asks for the delayed close. Later calls do nothing.
    void Dispose();

    // Diagnostics: the open count of a bundle name (0 when unknown), and the open bundles in order.
    static int OpenCount(std::string_view bundleName);
    static std::vector<std::string> OpenedBundleNames();

private:
    void Release(bool requestClose);
    static std::shared_ptr<engine::AssetBundle> BundleAt(int bundleIndex);
    static std::string NameOrEmpty(int bundleIndex);
    void LogFailedLoad(std::string_view assetName, int bundleIndex) const;
    void LogFailedAsync(int bundleIndex) const;

    struct Registry {
        std::mutex lock;
        std::vector<std::shared_ptr<engine::AssetBundle>> _allOpenedAssets;
        std::map<std::string, int> _openedCounter;
    };
    static Registry& Shared();

    std::set<std::string> _openedNames;
    bool _disposedValue = false;
};

}  // namespace mx
