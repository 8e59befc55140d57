#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/frame/AllServices.h"
#include "src/riding/animation/RiderAnimationTemplates.h"
#include "src/riding/crash/CrashSceneReset.h"

namespace mx::root {

// The riding core registers no service: its bikes' templates (with abilities and the rider's
// animation), each spawn given RidingTuning().
void ComposeRiding(AllServices&) {
    RiderAnimationTemplates::InstallDefaults();
    // No ride after a scene change respawns at a crash of the scene before.
    CrashSceneReset::Install();
}

}  // namespace mx::root
