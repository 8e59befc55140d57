// The current holders of the scene-side links that higher subsystems implement.
#include "src/race/IGhostSpawner.h"
#include "src/race/IPathSelector.h"
#include "src/race/ISelectTurn.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/ISuddenDeathTrack.h"

namespace mx {

namespace {
// Plain pointers that own nothing and start as null: callers check before use, and a holder has to
// be unset before it is destroyed, or Current() would return a dangling pointer.
IStartLevelInfo* gBanner = nullptr;
IGhostSpawner* gSpawner = nullptr;
ISuddenDeathTrack* gBuilder = nullptr;
ISelectTurn* gTurnPanel = nullptr;
IPathSelector* gPathSelector = nullptr;
}  // namespace

IStartLevelInfo* IStartLevelInfo::Current() {
    return gBanner;
}
// The last call wins, and passing null clears the link.
void IStartLevelInfo::set_Current(IStartLevelInfo* banner) {
    gBanner = banner;
}
IGhostSpawner* IGhostSpawner::Current() {
    return gSpawner;
}
void IGhostSpawner::set_Current(IGhostSpawner* spawner) {
    gSpawner = spawner;
}
ISuddenDeathTrack* ISuddenDeathTrack::Current() {
    return gBuilder;
}
void ISuddenDeathTrack::set_Current(ISuddenDeathTrack* builder) {
    gBuilder = builder;
}

// The panel only displays the draw: without one, LevelScenarioFMX still picks the turn and goes on
// after the same delay.
ISelectTurn* ISelectTurn::Current() {
    return gTurnPanel;
}
void ISelectTurn::set_Current(ISelectTurn* panel) {
    gTurnPanel = panel;
}
IPathSelector* IPathSelector::Current() {
    return gPathSelector;
}
void IPathSelector::set_Current(IPathSelector* selector) {
    gPathSelector = selector;
}

}  // namespace mx
