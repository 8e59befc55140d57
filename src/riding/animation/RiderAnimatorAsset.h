#pragma once
// The rider's animator controller, read from a text asset of the resources (written at build time by
// tools/animclips). Parsed once per asset: every spawned rider shares the same controller.
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace mx {

class RiderAnimatorAsset {
public:
    RiderAnimatorAsset() = delete;
    static constexpr const char* Rider1975 = "Riding/RiderAnimator_1975";
    // The menu rider's previews of the trick shop: the same clips, the shop's triggers and layers.
    static constexpr const char* RiderMenu1975 = "Riding/RiderMenuAnimator_1975";

    // Null, with an error line, when the asset is missing or is not a controller.
    static std::shared_ptr<const engine::AnimatorController> Load(const std::string& asset);
};

}  // namespace mx
