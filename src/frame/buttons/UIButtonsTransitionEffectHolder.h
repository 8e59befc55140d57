#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "src/frame/buttons/ButtonTransitionContainer.h"

namespace mx {

// The effect table of a screen: at wake each row's button drops the toolkit's own transition and gets
// its press effect. Rows with no effect are skipped; a row with an unknown effect is logged and skipped.
class UIButtonsTransitionEffectHolder : public engine::MonoBehaviour {
public:
    UIButtonsTransitionEffectHolder() = default;
    UIButtonsTransitionEffectHolder(const UIButtonsTransitionEffectHolder&) = default;

    std::vector<ButtonTransitionContainer> ButtonTransitionContainers;

    void Awake() override;
};

}  // namespace mx
