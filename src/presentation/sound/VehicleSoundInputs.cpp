#include "src/presentation/sound/VehicleSoundInputs.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "src/presentation/sound/VehicleSoundsManager.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/MoveMXAbility.h"

namespace mx {

VehicleSoundInputs VehicleSoundInputs::OfCore(CoreMX& core) {
    // Weak handles: the bike may go (a restart) before its sound component does.
    engine::Ref<CoreMX> ref(&core);
    VehicleSoundInputs in;
    in.accelHeld = [ref] {
        const CoreMX* c = ref.Get();
        return c != nullptr && c->isAccelButtonPressed;
    };
    in.rearInAir = [ref] {
        const CoreMX* c = ref.Get();
        const GroundMXController* ground = c != nullptr ? c->_ground.Get() : nullptr;
        return ground != nullptr && !ground->isGroundRear;
    };
    in.speed = [ref] {
        const CoreMX* c = ref.Get();
        return c != nullptr ? c->CurrentSpeedKMh() * 0.8f : 0.0f;
    };
    in.topSpeed = [ref] {
        const CoreMX* c = ref.Get();
        const MoveMXAbility* move = c != nullptr ? c->_moveAbility.Get() : nullptr;
        return move != nullptr ? move->MoveMaxSpeed() : 0.0f;
    };
    in.verticalSpeed = [ref] {
        const CoreMX* c = ref.Get();
        const engine::Rigidbody* body = c != nullptr ? c->rigidBody.Get() : nullptr;
        return body != nullptr ? body->velocity().y : 0.0f;
    };
    return in;
}

VehicleSoundInputs VehicleSoundInputs::OfGhost(ReplayPlayer& ghost, VehicleSoundsManager& sounds) {
    engine::Ref<ReplayPlayer> ref(&ghost);
    engine::Ref<VehicleSoundsManager> manager(&sounds);
    VehicleSoundInputs in;
    in.accelHeld = [ref, manager] {
        const ReplayPlayer* g = ref.Get();
        if (g == nullptr || g->CurentPlayerState != ReplayPlayer::ReplayPlayerState::Playing) return false;
        const VehicleSoundsManager* m = manager.Get();
        return g->AccellPressed() || (g->_currentAverageSpeedDelta > 0.0f && m != nullptr &&
                                      m->SoundState == VehicleSoundState::MoveOnGround);
    };
    in.rearInAir = [] { return false; };
    in.speed = [ref] {
        const ReplayPlayer* g = ref.Get();
        return g != nullptr ? g->currentAverageSpeed : 0.0f;
    };
    in.topSpeed = [] { return 65.0f; };
    in.verticalSpeed = [ref] {
        const ReplayPlayer* g = ref.Get();
        return g != nullptr ? g->currentVeclocity.y : 0.0f;
    };
    in.hasRespawn = ghost.HasRespawn;
    return in;
}

}  // namespace mx
