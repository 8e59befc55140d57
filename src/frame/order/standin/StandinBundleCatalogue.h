#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "src/frame/order/IBundleCatalogue.h"

namespace mx::standin {

// The bundle catalogue holder until it exists: there is no catalogue to read, so it is always in place
// (scene changes do not wait on it) and each listener hears "all bundles loaded" at the start of the
// next frame, as if the local copy had just been read.
// RaiseAllBundlesLoaded repeats the event for every listener (a later catalogue).
class StandinBundleCatalogue : public IBundleCatalogue, public std::enable_shared_from_this<StandinBundleCatalogue> {
public:
    bool Initialized() const override { return true; }
    void AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;
    void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) override;
    void RaiseAllBundlesLoaded();

private:
    engine::Event<> _allBundlesLoaded;
};

}  // namespace mx::standin
