#pragma once
// Per-runtime stand-in of the in-level ad network: each enabled placement gets a
// load answer (success or failure from SdkSettings) loadDelaySeconds of unscaled
// time after it registered.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace engine {

class InLevelAdPlacement;

class InLevelAdsService : public EngineSystem {
public:
    InLevelAdsService();
    static InLevelAdsService* Current();

    void Register(InLevelAdPlacement* p);
    void Unregister(InLevelAdPlacement* p);
    int pending() const { return static_cast<int>(pending_.size()); }
    void Tick(float unscaledDt);

private:
    struct Pending {
        Ref<InLevelAdPlacement> placement;
        float wait = 0.0f;
    };
    std::vector<Pending> pending_;
    HookId hook_ = 0;
};

}  // namespace engine
