#pragma once

#include "engine/core/Delegate.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/content/ILoadingTipsSource.h"

namespace mx {

// What code built before the holders asks of them through the service container (the loading scene:
// is the bundle catalogue read, the tips; the splash: the catalogue's first read). The first question
// brings the holders up (HoldersInstall::EnsureHolders), so they exist before the first scene change.
class HoldersServiceLink final : public IBundleCatalogue, public ILoadingTipsSource {
public:
    bool Initialized() const override;
    void AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;
    void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;
    bool HasTips() const override;
    LoadingTip GetNextTip() override;
    LoadingTip GetLastTip() override;
};

}  // namespace mx
