/*
 * Ties each toggle to the animator layer of the same index; a null toggle is skipped without
 * shifting the others, and weights change only when a toggle does.
 */
#include "src/rewards/trickshop/ShopAnimationsTabToggles.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Toggle.h"

namespace mx {

void ShopAnimationsTabToggles::Start() {
    for (int i = 0; i < static_cast<int>(Toggles.size()); ++i) {
        engine::Toggle* toggle = Toggles[i].Get();
        if (toggle == nullptr) continue;
        engine::Ref<engine::Animator> held = animator;
        toggle->onValueChanged.Add([held, i](bool on) {
            if (engine::Animator* a = held.Get()) a->SetLayerWeight(i, on ? 1.0f : 0.0f);
        });
    }
}

}  // namespace mx
