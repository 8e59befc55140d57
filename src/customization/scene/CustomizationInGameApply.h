#pragma once
// A customized display model in a track scene: at start the first object (the stock look) is hidden and
// the second (the customized one) shown; on an FMX level the display stands half a metre nearer, where
// the FMX start lies. Fewer than two objects is a setup fault: it is logged and nothing changes.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CustomizationInGameApply final : public engine::MonoBehaviour {
public:
    static constexpr float FmxDepthOffset = -0.5f;

    void Start() override;

    std::vector<engine::Ref<engine::GameObject>> ObjectsForApply;
};

}  // namespace mx
