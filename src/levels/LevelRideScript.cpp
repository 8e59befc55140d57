/*
 * Gives its object a RideScript fed with the track's slope and height, then polls the level
 * manager each frame for a rider to hand over.
 */
#include "src/levels/LevelRideScript.h"

#include "engine/core/GameObject.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/TrackGround.h"

namespace mx {

void LevelRideScript::Awake() {
    _script = gameObject()->AddComponent<RideScript>();
    _script->targetSpeed = kTargetSpeed;
    _script->airMode = RideScript::AirMode::Level;
    _script->groundSlope = [](float x) { return TrackGround::SlopeAt(x); };
    _script->groundHeight = [](float x) { return TrackGround::HeightAt(x); };
}

void LevelRideScript::Update() {
    LevelManager* level = LevelManager::Instance();
    CoreMX* core = level != nullptr ? dynamic_cast<CoreMX*>(level->PlayerCore()) : nullptr;
    // Each core is handed over once; Drive runs again only when a different one appears.
    if (core == nullptr || core == _rider.Get()) return;
    _rider = core;
    if (RideScript* script = _script.Get()) script->Drive(core);
}

}  // namespace mx
