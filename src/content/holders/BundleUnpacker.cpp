/*
 * Keeps one shared list of open bundles and a count of holders per bundle name. Open finds or
 * loads a bundle and adds one count for this object, Release gives the object's counts back, and
 * CloseUnused later unloads the bundles left at 0. The list and the counts are touched only under
 * the registry's lock, while unloading and the request for a delayed close come after it is let
 * go. An index is a position in the list, so it holds only until entries are removed.
 */
#include "src/content/holders/BundleUnpacker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"
#include "src/content/PathKeys.h"
#include "src/content/holders/ClearAssetBundlesCache.h"

namespace mx {
namespace {

// The casts are needed because std::tolower is undefined for negative values, which bytes above
// 127 become where char is signed.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

BundleUnpacker::Registry& BundleUnpacker::Shared() {
    static Registry registry;
    return registry;
}

BundleUnpacker::~BundleUnpacker() {
    // Nobody disposed it: the counts go back, the close waits for the next release.
    if (!_disposedValue) Release(false);
}

int BundleUnpacker::Open(std::string_view bundleName) {
    Registry& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    auto& list = r._allOpenedAssets;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The match ignores case, but the count goes under the bundle's own name, so differently
        // written requests share one entry.
        if (!list[i] || !SameIgnoringCase(list[i]->name(), bundleName)) continue;
        // Already open: this opener takes its own count, once, so its release is balanced.
        if (_openedNames.insert(list[i]->name()).second) ++r._openedCounter[list[i]->name()];
        return static_cast<int>(i);
    }
    // The lock stays held during the load, so two openers cannot load the same bundle twice. The
    // mutex is not recursive: nothing called from here may take it again, as BundleAt or
    // CloseUnused would.
    std::shared_ptr<engine::AssetBundle> bundle;
    if (const auto persistent = PathKeys::GetBundlesFullPath(bundleName, PathType::persistent)) {
        bundle = LoadFromFile(*persistent);
    }
    // Reached also when a persistent copy exists but does not open, so a broken download falls
    // back to the shipped bundle.
    if (!bundle) {
        if (const auto streaming = PathKeys::GetBundlesFullPath(bundleName, PathType::streaming)) {
            bundle = LoadFromFile(*streaming);
        }
    }
    if (!bundle) return -1;
    list.push_back(bundle);
    if (_openedNames.insert(bundle->name()).second) ++r._openedCounter[bundle->name()];
    return static_cast<int>(list.size()) - 1;
}

std::optional<std::string> BundleUnpacker::GetAssetName(int bundleIndex) const {
    const auto bundle = BundleAt(bundleIndex);
    if (!bundle) return std::nullopt;
    return bundle->name();
}

std::shared_ptr<engine::AssetBundle> BundleUnpacker::LoadFromFile(const std::string& path) {
    std::error_code error;
    // With the error_code overload, a file system failure counts as a missing file instead of
    // throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return nullptr;
    try {
        return engine::AssetBundle::LoadFromFile(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Bundle " + path + " does not open: " + e.what());
    } catch (...) {
        engine::Debug::LogError("Bundle " + path + " does not open");
    }
    return nullptr;
}

void BundleUnpacker::CloseUnused() {
    std::vector<std::shared_ptr<engine::AssetBundle>> closing;
    {
        Registry& r = Shared();
        std::lock_guard<std::mutex> guard(r.lock);
        auto& list = r._allOpenedAssets;
        for (auto& bundle : list) {
            if (!bundle) continue;
            const auto it = r._openedCounter.find(bundle->name());
            // Moving the pointer out leaves a null slot for the erase below. If only B of A, B, C
            // is unused, C goes from index 2 to 1.
            if (it == r._openedCounter.end() || it->second <= 0) closing.push_back(std::move(bundle));
        }
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    // Unloaded outside the lock; what was built from them stays valid.
    for (const auto& bundle : closing) bundle->Unload(false);
}

void BundleUnpacker::Dispose() {
    if (_disposedValue) return;
    Release(true);
}

// Common end of Dispose and the destructor; only Dispose passes true.
void BundleUnpacker::Release(bool requestClose) {
    {
        Registry& r = Shared();
        std::lock_guard<std::mutex> guard(r.lock);
        // Checked again under the lock, so the counts cannot be given back twice.
        if (_disposedValue) return;
        for (const std::string& name : _openedNames) {
            auto it = r._openedCounter.find(name);
            // The count stops at 0 and its entry stays in the map; CloseUnused treats 0 and a
            // missing entry alike.
            if (it != r._openedCounter.end() && it->second > 0) --it->second;
        }
        _openedNames.clear();
        _disposedValue = true;
    }
    // Without a runtime or a cache object no close is scheduled, and the bundles stay open at
    // count 0 until a later CloseUnused.
    if (requestClose && engine::Runtime::Current() != nullptr) {
        if (ClearAssetBundlesCache* cache = ClearAssetBundlesCache::Instance()) cache->Clear();
    }
}

int BundleUnpacker::OpenCount(std::string_view bundleName) {
    Registry& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    // This lookup is case-sensitive, unlike the one in Open, so the name must be written as the
    // bundle gives it.
    const auto it = r._openedCounter.find(std::string(bundleName));
    return it == r._openedCounter.end() ? 0 : it->second;
}

std::vector<std::string> BundleUnpacker::OpenedBundleNames() {
    Registry& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<std::string> names;
    for (const auto& bundle : r._allOpenedAssets) {
        if (bundle) names.push_back(bundle->name());
    }
    return names;
}

// The returned shared_ptr keeps the bundle object alive after the lock is released, though
// CloseUnused may still unload its contents.
std::shared_ptr<engine::AssetBundle> BundleUnpacker::BundleAt(int bundleIndex) {
    Registry& r = Shared();
    std::lock_guard<std::mutex> guard(r.lock);
    // The -1 of a failed Open ends here as null, so the load methods treat it as a miss.
    if (bundleIndex < 0 || static_cast<std::size_t>(bundleIndex) >= r._allOpenedAssets.size()) return nullptr;
    return r._allOpenedAssets[static_cast<std::size_t>(bundleIndex)];
}

std::string BundleUnpacker::NameOrEmpty(int bundleIndex) {
    const auto bundle = BundleAt(bundleIndex);
    return bundle ? bundle->name() : std::string();
}

void BundleUnpacker::LogFailedLoad(std::string_view assetName, int bundleIndex) const {
    engine::Debug::Log("LoadAsset " + std::string(assetName) + " from bundle " + NameOrEmpty(bundleIndex) + " Faild");
}

void BundleUnpacker::LogFailedAsync(int bundleIndex) const {
    engine::Debug::Log("LoadAllAssets from bundle " + NameOrEmpty(bundleIndex) + " Faild");
}

}  // namespace mx
