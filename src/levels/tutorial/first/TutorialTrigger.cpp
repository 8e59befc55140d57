/*
 * Passes a collider's entry on to OnTrigger's listeners if its layer is in the mask.
 */
#include "src/levels/tutorial/first/TutorialTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace mx {

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    // The range test keeps the shift within an int's 32 bits.
    if (layer < 0 || layer > 31 || (maskMotorcycle.value & (1 << layer)) == 0) return;
    OnTrigger.Invoke();
}

}  // namespace mx
