#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace mx {

// The loading spinner: a filled ring that empties and refills forever, flipping direction each pass and
// drifting between random colours.
class UIAnimationLoader : public engine::MonoBehaviour {
public:
    static constexpr float kPassSeconds = 1.5f;

    UIAnimationLoader() = default;
    UIAnimationLoader(const UIAnimationLoader&) = default;

    engine::Ref<engine::Image> circleOutline;

    void Start() override;
};

}  // namespace mx
