#pragma once
// Awaitable results of the asynchronous bundle operations: a routine does
//   auto req = bundle->LoadAssetAsync<TextAsset>("bundle_items");
//   co_await req;
//   auto text = req->GetAsset<TextAsset>();
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundle;

class AssetBundleRequest : public AsyncOperation {
public:
    // The first loaded asset (null when nothing was found or the load failed).
    std::shared_ptr<Object> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    const std::vector<std::shared_ptr<Object>>& allAssets() const { return assets_; }

    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset());
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllAssets() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& a : assets_)
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }

private:
    friend class AssetBundle;
    friend class Resources;
    void Finish(std::vector<std::shared_ptr<Object>> assets) {
        assets_ = std::move(assets);
        Complete();
    }
    std::vector<std::shared_ptr<Object>> assets_;
};

class AssetBundleCreateRequest : public AsyncOperation {
public:
    // The opened bundle, null when it could not be opened (the reason is logged).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

private:
    friend class AssetBundle;
    void Finish(std::shared_ptr<AssetBundle> bundle) {
        bundle_ = std::move(bundle);
        Complete();
    }
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
