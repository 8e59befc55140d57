/*
 * The base setup only logs a line; the three arguments go unused.
 */
#include "src/frame/buttons/ButtonTransitionEffect.h"

#include "engine/core/Debug.h"

namespace mx {

void ButtonTransitionEffect::Init(std::shared_ptr<engine::Texture2D>, engine::Color, float) {
    engine::Debug::Log("call on base");
}

}  // namespace mx
