#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

namespace mx {

// The trick view's tab toggles: toggle i switches animator layer i on (weight 1) or off (0).
class ShopAnimationsTabToggles : public engine::MonoBehaviour {
public:
    ShopAnimationsTabToggles() = default;
    ShopAnimationsTabToggles(const ShopAnimationsTabToggles&) = default;

    void Start() override;

    std::vector<engine::Ref<engine::Toggle>> Toggles;
    engine::Ref<engine::Animator> animator;
};

}  // namespace mx
