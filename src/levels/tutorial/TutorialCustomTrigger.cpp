/*
 * Turns the physics callback into an event without arguments for the steps.
 */
#include "src/levels/tutorial/TutorialCustomTrigger.h"

namespace mx {

void TutorialCustomTrigger::OnTriggerEnter(engine::Collider&) {
    EnterTriggerAction.Invoke();
}

}  // namespace mx
