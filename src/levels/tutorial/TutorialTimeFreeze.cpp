/*
 * Holds one process-wide frozen flag next to the engine's time scale; Freeze and Lift change both
 * together.
 */
#include "src/levels/tutorial/TutorialTimeFreeze.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace mx {

namespace {
bool& Frozen() {
    static bool frozen = false;
    return frozen;
}
}  // namespace

void TutorialTimeFreeze::Freeze() {
    Frozen() = true;
    engine::Time::set_timeScale(0.0f);
}

void TutorialTimeFreeze::Lift(const char* why) {
    // A scale of 0 is reset even without the flag, but a scale of 0.5 with no freeze on is left
    // alone.
    if (!Frozen() && engine::Time::timeScale() != 0.0f) return;
    if (Frozen() && why != nullptr) engine::Debug::Log(std::string("Tutorial: time runs again (") + why + ")");
    Frozen() = false;
    engine::Time::set_timeScale(1.0f);
}

bool TutorialTimeFreeze::IsFrozen() {
    return Frozen();
}

}  // namespace mx
