#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture2D.h"

namespace mx {

// Base of the press effects the effect table attaches to buttons.
class ButtonTransitionEffect : public engine::MonoBehaviour {
public:
    ButtonTransitionEffect() = default;
    ButtonTransitionEffect(const ButtonTransitionEffect&) = default;

    // Sets the effect up from a row of the table; the base has nothing to set up.
    virtual void Init(std::shared_ptr<engine::Texture2D> shape, engine::Color color, float speed);
};

}  // namespace mx
