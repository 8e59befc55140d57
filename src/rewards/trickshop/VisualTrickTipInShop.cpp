/*
 * Turns a preview's progress into the tip's look, as a button's scale or a slider's value
 * depending on _trickTipType.
 */
#include "src/rewards/trickshop/VisualTrickTipInShop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace mx {

void VisualTrickTipInShop::EvalTip(float eval) {
    engine::GameObject* tip = _tip.Get();
    if (tip == nullptr) return;
    // A broken state time shows the tip at rest rather than scaling it to nothing.
    if (!std::isfinite(eval)) eval = 0.0f;
    switch (_trickTipType) {
        case VisualTrickTipType::Button: {
            // Growth is capped at a fifth: 0.1 gives scale 1.1, and anything from 0.2 up holds
            // 1.2.
            const float e = 1.0f + std::clamp(eval, 0.0f, 0.2f);
            tip->transform()->set_localScale({e, e, e});
            break;
        }
        case VisualTrickTipType::Slider: {
            if (_slider.Get() == nullptr) _slider = tip->GetComponentInChildren<engine::Slider>(true);
            // Peaks halfway: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
            if (engine::Slider* slider = _slider.Get())
                slider->set_value(eval < 0.5f ? 2.0f * eval : 2.0f * (1.0f - eval));
            break;
        }
    }
}

}  // namespace mx
