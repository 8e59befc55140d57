/*
 * Sends each state change to the shared tint, over graphics collected anew every time.
 */
#include "src/frame/buttons/MultiImageButton.h"

#include "src/frame/buttons/StateTint.h"

namespace mx {

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    StateTint::Apply(StateTint::ActiveGraphicsIn(*this), colors(), state, instant);
}

}  // namespace mx
