#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/frame/Singleton.h"

namespace mx {

// Closes the bundles nobody holds 0.5 s after the last release of a burst, so a track build that loads
// many assets through one opener opens each file once. Kept across scene loads.
class ClearAssetBundlesCache : public Singleton<ClearAssetBundlesCache> {
public:
    static constexpr float CloseDelay = 0.5f;

    // Restarts the wait: the close runs CloseDelay after the latest call.
    void Clear();

    void Awake() override;

private:
    engine::Routine CloseRoutine();

    static inline engine::Ref<ClearAssetBundlesCache> _registered;
    engine::Coroutine _clearHandler;
};

}  // namespace mx
