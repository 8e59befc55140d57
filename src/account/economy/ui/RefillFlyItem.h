#pragma once
// One unit of a refill flying into the top bar: it grows, flies to the target, bumps the destination
// and shrinks away. Made from the view's template for each pair of refilled units.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class RefillUIItem;

enum class RefillFlyItemState { Init = 0, ScaleUp = 1, MoveToTarget = 2, StartScaleDown = 3, ScaleDown = 4 };

class RefillFlyItem : public engine::MonoBehaviour {
public:
    RefillFlyItemState CurRefillFlyItemState = RefillFlyItemState::Init;
    engine::Ref<RefillUIItem> RefillUiItem;
    engine::Vector3 initialPosition{};
    engine::Vector3 targetPosition{};
    float scaleCoef = 0.0f;
    float posCoef = 0.0f;
    bool last = false;
    // Called with `last` as the item lands.
    std::function<void(bool)> targetReached;

    void Update() override;
};

}  // namespace mx
