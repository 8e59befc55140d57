#pragma once
// An opened bundle file. Opening validates the container (header, index, that every range
// lies in the file); a damaged container logs why and opens nothing. Assets are read, their
// checksums checked and decoded on first load (a damaged asset is a logged error and null),
// and the same object is handed out on every later load until Unload.
//
// Names are matched without regard to letter case, against the full asset name
// ("Brands/BrandPreviewQuor_white") or its last part ("BrandPreviewQuor_white").
// Loads never throw and never log a plain miss: a missing asset is null / empty.
// A bundle stays open until Unload, or until the last shared_ptr to it is dropped. A texture from a
// small file (read whole) reads its pixels in the file's bytes and keeps those alive until it is
// destroyed or first changed.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/BundleAssetKind.h"
#include "engine/bundles/BundleFile.h"
#include "engine/core/Object.h"

namespace engine {

struct DecodedAsset;

class AssetBundle : public Object, public std::enable_shared_from_this<AssetBundle> {
public:
    ~AssetBundle() override;

    // Null (reason logged) when the file is missing or damaged, or when this same file is
    // already open as another bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Opens and validates on a worker thread; completes at the start of the next frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // A bundle already in memory (a download); `name` labels it in log lines.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<unsigned char> bytes, std::string name);

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    bool isLoaded() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    bool Contains(std::string_view name) const;
    // Full names of the top-level assets, in index order.
    std::vector<std::string> GetAllAssetNames() const;

    std::shared_ptr<Object> LoadAsset(std::string_view name, std::optional<AssetType> kind = std::nullopt);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, BundleAssetKind<T>()));
    }

    // The named top-level asset when it is a T, then its sub-assets that are T (the
    // sprites of a texture), in index order.
    std::vector<std::shared_ptr<Object>> LoadAssetWithSubAssets(std::string_view name, std::optional<AssetType> kind);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(std::string_view name) {
        return Cast<T>(LoadAssetWithSubAssets(name, BundleAssetKind<T>()));
    }

    // Every asset of the type (sub-assets included), in index order.
    std::vector<std::shared_ptr<Object>> LoadAllAssets(std::optional<AssetType> kind);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        return Cast<T>(LoadAllAssets(BundleAssetKind<T>()));
    }

    // Asynchronous forms: payloads are inflated on a worker thread; the objects are made and
    // the request completes on the main thread at the start of the next frame (always that
    // frame, so headless runs stay deterministic).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, std::optional<AssetType> kind);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, BundleAssetKind<T>());
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetWithSubAssetsAsync(std::string_view name,
                                                                    std::optional<AssetType> kind);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetWithSubAssetsAsync(std::string_view name) {
        return LoadAssetWithSubAssetsAsync(name, BundleAssetKind<T>());
    }
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(std::optional<AssetType> kind);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync() {
        return LoadAllAssetsAsync(BundleAssetKind<T>());
    }

    // Closes the file. With unloadAllLoadedObjects the objects loaded from it are destroyed
    // too (their Refs read empty); otherwise they stay usable by whoever holds them.
    void Unload(bool unloadAllLoadedObjects);

    std::size_t loadedObjectCount() const { return loadedCount_; }

    // Lower-level access for the built-in resources and tools.
    const BundleFile* file() const { return file_.get(); }
    std::shared_ptr<Object> LoadEntry(const BundleIndexEntry& entry);

private:
    AssetBundle(std::string path, std::shared_ptr<BundleFile> file);
    static std::shared_ptr<AssetBundle> Register(std::string path, std::shared_ptr<BundleFile> file, bool exclusive);

    std::vector<const BundleIndexEntry*> SelectOne(std::string_view name, std::optional<AssetType> kind) const;
    const BundleIndexEntry* PickOne(std::string_view name, std::optional<AssetType> kind) const;
    std::vector<const BundleIndexEntry*> SelectWithSubAssets(std::string_view name,
                                                             std::optional<AssetType> kind) const;
    std::vector<const BundleIndexEntry*> SelectAll(std::optional<AssetType> kind) const;
    std::vector<std::shared_ptr<Object>> LoadEntries(const std::vector<const BundleIndexEntry*>& entries);
    std::vector<const BundleIndexEntry*> Missing(const std::vector<const BundleIndexEntry*>& entries) const;
    // Whether `entries` are every entry of the index, in its order (a whole bundle loaded).
    bool WholeIndex(const std::vector<const BundleIndexEntry*>& entries) const;
    std::shared_ptr<AssetBundleRequest> StartAsync(std::vector<const BundleIndexEntry*> entries);
    std::shared_ptr<Object> Materialize(DecodedAsset&& decoded);
    // The same for a batch, which hands out its objects afterwards: kept in its slot and not
    // returned, which saved a count up and down of every object's shared pointer.
    void Keep(DecodedAsset&& decoded);
    // The object a decoded asset makes, or null (the failure logged).
    std::shared_ptr<Object> Make(DecodedAsset&& decoded);
    // Where an entry's object is kept in loaded_; kNoSlot when the entry is not this bundle's.
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t SlotOf(const BundleIndexEntry& entry) const;
    const std::shared_ptr<Object>* Loaded(const BundleIndexEntry& entry) const;
    bool CheckLoaded(const char* operation) const;

    // The objects moved, not copied: a copy of a shared_ptr is an atomic count each way, and a whole
    // bundle hands out every object it holds.
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<Object>>&& in) {
        if constexpr (std::is_same_v<T, Object>) {
            return std::move(in);
        } else {
            std::vector<std::shared_ptr<T>> out;
            out.reserve(in.size());
            for (auto& o : in)
                if (auto t = std::dynamic_pointer_cast<T>(std::move(o))) out.push_back(std::move(t));
            return out;
        }
    }

    std::string path_;
    std::string registryKey_;
    std::shared_ptr<BundleFile> file_;
    // By index entry position: a map node per asset cost a bundle of a thousand sprites more than
    // making them.
    std::vector<std::shared_ptr<Object>> loaded_;
    std::size_t loadedCount_ = 0;
    std::vector<std::uint32_t> loading_;  // templates being made, innermost last (reference cycles)
};

}  // namespace engine
