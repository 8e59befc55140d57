#pragma once
// Turns the first crash notification of a vehicle into the crash: the rider's ragdoll goes limp and
// leaves the bike, the bike is freed from the track plane, the riding input is closed, the core's
// OnCrash is raised, the crash position is stored (on the respawn point that covers the place, if
// any) and a respawn is asked for two seconds later. Afterwards the bike's bodies settle (their drag
// grows until they are frozen).
#include <memory>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "src/riding/SharedEventsHandler.h"

namespace engine {
class Animator;
class ConfigurableJoint;
class HingeJoint;
class Transform;
}  // namespace engine

namespace mx {

class CoreMX;
class IRespawnHost;
class RespawnPoint;

class CrashMXController : public SharedEventsHandler {
public:
    CrashMXController();
    CrashMXController(const CrashMXController& other);

    // Logs "OnCrashed" and tells every handler under the vehicle's root.
    void DoCrash();
    void CrashCollisionHandled() override;
    // On a new vehicle after a respawn: lifts it above the ground at the stored crash position.
    void SpawnCorrection();
    void RespawnDelayed();
    // The level restarted the race: a pending respawn is dropped.
    void RaceRestarted();
    engine::Vector3 GetSpawnOffset() const;
    // The first respawn point of the scene whose zone holds this controller's x; null when none does.
    RespawnPoint* FindClosestRespawnPoint() const;

    // Where the next respawn goes; kept across vehicles and races. Whether one was stored is kept apart
    // from the position itself: a track in the plane z = 0 crashes at z = 0 too.
    // It is forgotten when a scene loads and when a race is prepared or restarted, so no later ride
    // respawns at an old crash.
    static engine::Vector3 LatestCrashPosition;
    static bool HasLatestCrashPosition;
    static void ClearLatestCrashPosition();
    // For the level's race restart: every enabled controller drops its pending respawn, and the crash
    // position is forgotten.
    static void NotifyRaceRestarted();
    // The level or tutorial host that respawns the rider (none: the crash only logs that it waits).
    static void set_RespawnHost(std::weak_ptr<IRespawnHost> host);
    static std::shared_ptr<IRespawnHost> RespawnHost();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<engine::Transform> UnparentTo;
    engine::Ref<CoreMX> Core;
    engine::Ref<engine::Animator> Animator;  // root of the rider's ragdoll
    std::vector<engine::Ref<engine::ConfigurableJoint>> JointsToDisconnect;
    std::vector<engine::Ref<engine::HingeJoint>> HingeJointsToDisconnect;
    engine::LayerMask _checkGroundLayerMask;
    bool isCrash = false;
    bool need_to_set_drag = false;

private:
    void Settle(float dt);
};

}  // namespace mx
