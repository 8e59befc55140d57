/*
 * Drives a gate's joint between its resting rotation and an open angle as the level prepares and
 * starts races. Start records the resting rotation and subscribes; from then on the level's events
 * call CloseGate and OpenGate. Without a level, or with a disabled one, the gate moves only when
 * called directly.
 */
#include "src/race/start/StartGate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/physics/ConfigurableJoint.h"
#include "src/frame/AllServices.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IRaceSounds.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

void StartGate::Start() {
    IRaceLevel* level = IRaceLevel::Current();
    if (IsGhost && level != nullptr && level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX) {
        // Returns before subscribing, so a removed ghost gate never reacts to the race events.
        gameObject()->SetActive(false);
        return;
    }
    // Must be read before the gate first moves, as CloseGate returns to this value.
    if (engine::ConfigurableJoint* joint = GateJoint.Get()) _startRotation = joint->targetRotation();
    // The tutorial's own race flow will open its gates when the tutorial controller exists.
    if (level == nullptr || level->IsDisabled()) return;
    level->OnPrepareRace().Add(this, &StartGate::CloseGate);
    level->OnRaceStarted().Add(this, &StartGate::OpenGate);
    _listening = true;
}

void StartGate::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnPrepareRace().Remove(this, &StartGate::CloseGate);
        level->OnRaceStarted().Remove(this, &StartGate::OpenGate);
    }
}

void StartGate::OpenGate() {
    engine::Debug::Log("Open Gate");
    // The target is absolute, not added to the resting rotation: the default gives Euler(-62, 0,
    // 0). Without a joint the gate still counts as open and GatesOpened still fires.
    if (engine::ConfigurableJoint* joint = GateJoint.Get())
        joint->set_targetRotation(engine::QuaternionMath::Euler(targetAngle, 0.0f, 0.0f));
    _open = true;
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    // With no start sequence in the scene the sound plays as in a normal race.
    if (start == nullptr || !start->IsTutorialLevel()) {
        if (IRaceSounds* sounds = AllServices::Container().Single<IRaceSounds>())
            sounds->PlaySound("StartinGates_fast");
    }
    GatesOpened.Invoke();
}

void StartGate::CloseGate() {
    engine::Debug::Log("Close Gate " + gameObject()->name());
    if (engine::ConfigurableJoint* joint = GateJoint.Get()) joint->set_targetRotation(_startRotation);
    _open = false;
}

}  // namespace mx
