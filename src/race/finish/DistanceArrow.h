#pragma once
// The parts of the HUD arrow that points to the opponent.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace mx {

struct DistanceArrow {
    engine::Ref<engine::GameObject> GO;
    engine::Ref<engine::RectTransform> HudArrowRoot;
    engine::Ref<engine::RectTransform> HudArrow;
    engine::Ref<engine::Text> DistanceText;
};

}  // namespace mx
