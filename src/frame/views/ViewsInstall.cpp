/*
 * Registers the SetActiveOnEnd animation behaviour under a string name, which content must spell
 * the same way.
 */
#include "src/frame/views/ViewsInstall.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "src/frame/views/SetActiveOnEnd.h"

namespace mx {

void ViewsInstall::RegisterBehaviours() {
    engine::StateMachineBehaviour::Register<SetActiveOnEnd>("SetActiveOnEnd");
}

}  // namespace mx
