/*
 * Keeps the current level as a plain pointer it does not own, and a restart event that outlives
 * single levels.
 */
#include "src/race/IRaceLevel.h"

namespace mx {

namespace {
IRaceLevel* gCurrent = nullptr;
}  // namespace

IRaceLevel* IRaceLevel::Current() {
    return gCurrent;
}

void IRaceLevel::set_Current(IRaceLevel* level) {
    gCurrent = level;
}

engine::Event<>& IRaceLevel::OnLevelRestartedStatic() {
    static engine::Event<> event;
    return event;
}

}  // namespace mx
