#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "src/frame/buttons/TransitionEffects.h"

namespace mx {

// One row of the effect table: a button, the effect it gets and the effect's settings.
struct ButtonTransitionContainer {
    engine::Ref<engine::Button> Button;
    std::shared_ptr<engine::Texture2D> Shape;  // the fill's shape (FillOnClick)
    TransitionEffects TransitionEffect = TransitionEffects::None;
    float speed = 20.0f;
    engine::Color TransitionColor = engine::Color::white();  // the fill's colour (FillOnClick)
    float ScaleFactor = 0.2f;                                // the growth when held (ScaleOnClick)
};

}  // namespace mx
