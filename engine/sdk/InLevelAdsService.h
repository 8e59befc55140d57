#pragma once
// Per-runtime stand-in of the in-level ad network: each enabled placement gets a
// load answer (success or failure from SdkSettings) loadDelaySeconds of unscaled
// time after it registered. A network that serves content (SetContent) puts its material on the
// placement renderer before answering; a video placement then plays by itself (its renderer shown),
// a banner waits for the game to show it.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class InLevelAdPlacement;
class Material;
enum class InLevelAdType;

class InLevelAdsService : public EngineSystem {
public:
    InLevelAdsService();
    static InLevelAdsService* Current();

    void Register(InLevelAdPlacement* p);
    void Unregister(InLevelAdPlacement* p);
    int pending() const { return static_cast<int>(pending_.size()); }
    void Tick(float unscaledDt);

    // The material served into a placement of the type, or null when the network has nothing for it
    // (the load fails). Unset: every load answers as the settings say, without content.
    using Content = std::function<std::shared_ptr<Material>(InLevelAdType)>;
    static void SetContent(Content content);

private:
    void Answer(InLevelAdPlacement& p, bool succeed);
    struct Pending {
        Ref<InLevelAdPlacement> placement;
        float wait = 0.0f;
    };
    std::vector<Pending> pending_;
    HookId hook_ = 0;
};

}  // namespace engine
