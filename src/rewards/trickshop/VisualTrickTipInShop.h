#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/trickshop/VisualTrickTipType.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace mx {

// The tip beside a variant preview: a slider swept up and back once per cycle, or a button that swells
// while it is being pressed.
class VisualTrickTipInShop : public engine::MonoBehaviour {
public:
    VisualTrickTipInShop() = default;
    VisualTrickTipInShop(const VisualTrickTipInShop&) = default;

    // eval: the preview's normalized time in its cycle.
    void EvalTip(float eval);

    VisualTrickTipType _trickTipType = VisualTrickTipType::Slider;
    engine::Ref<engine::GameObject> _tip;
    engine::Ref<engine::Slider> _slider;  // found under the tip on first use when not set
};

}  // namespace mx
