/*
 * Takes a vehicle from crash to respawn. DoCrash only broadcasts the crash; CrashCollisionHandled
 * changes the state, frees the rider and the bike, records where to come back and starts a delayed
 * respawn. Meanwhile Update calls Settle, which raises the drag until everything is frozen. The
 * crash position is static, so the vehicle spawned next can read it in SpawnCorrection and place
 * itself there.
 */
#include "src/riding/CrashMXController.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/IRespawnHost.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/crash/RespawnPoint.h"

namespace mx {

using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

// Shared by all controllers so that it outlives the crashed vehicle. The flag is needed because
// the zero position is also a valid place.
engine::Vector3 CrashMXController::LatestCrashPosition{0.0f};
bool CrashMXController::HasLatestCrashPosition = false;

namespace {

// Held weakly, so registering does not keep the host alive; once it is gone lock() gives null and
// callers take the path without a host.
std::weak_ptr<IRespawnHost> gRespawnHost;
// The enabled controllers, which hear a race restart.
engine::Event<> gRaceRestarted;

}  // namespace

void CrashMXController::set_RespawnHost(std::weak_ptr<IRespawnHost> host) {
    gRespawnHost = std::move(host);
}

std::shared_ptr<IRespawnHost> CrashMXController::RespawnHost() {
    return gRespawnHost.lock();
}

void CrashMXController::ClearLatestCrashPosition() {
    LatestCrashPosition = Vector3(0.0f);
    HasLatestCrashPosition = false;
}

void CrashMXController::NotifyRaceRestarted() {
    gRaceRestarted.Invoke();
    ClearLatestCrashPosition();
}

void CrashMXController::OnEnable() {
    gRaceRestarted.Add(this, &CrashMXController::RaceRestarted);
}

void CrashMXController::OnDisable() {
    gRaceRestarted.Remove(this, &CrashMXController::RaceRestarted);
}

void CrashMXController::RaceRestarted() {
    engine::Debug::Log(std::string("IS INVOKING 3: ") + (IsInvoking("RespawnDelayed") ? "True" : "False"));
    // Otherwise a respawn started up to two seconds before the restart would fire into the new
    // race.
    CancelInvoke("RespawnDelayed");
}

CrashMXController::CrashMXController() {
    // The delayed call is found by this text, which must match the one used with Invoke,
    // IsInvoking and CancelInvoke.
    RegisterMethod("RespawnDelayed", &CrashMXController::RespawnDelayed);
}

CrashMXController::CrashMXController(const CrashMXController& other) = default;

void CrashMXController::Awake() {
    if (!Core) Core = GetComponent<CoreMX>();
    // The ragdoll follows the rider's rig until the crash lets it go.
    if (engine::Animator* animator = Animator.Get()) {
        for (Rigidbody* rb : animator->gameObject()->GetComponentsInChildren<Rigidbody>(true))
            rb->set_isKinematic(true);
    }
}

void CrashMXController::DoCrash() {
    engine::Debug::Log("OnCrashed");
    SharedEventsHandler::Broadcast(gameObject(), SharedEventsHandler::Notification::Crash);
}

void CrashMXController::CrashCollisionHandled() {
    // Set before the early return, so a repeated crash call wakes Settle again even after it has
    // finished.
    need_to_set_drag = true;
    if (isCrash) return;
    // Set before any event goes out, so OnCrash listeners already see the crash and a nested call
    // returns above.
    isCrash = true;

    // The ragdoll goes limp, tumbling.
    engine::Animator* animator = Animator.Get();
    if (animator != nullptr) {
        for (Rigidbody* rb : animator->gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
            // Must come before the torque, since a kinematic body ignores forces.
            rb->set_isKinematic(false);
            rb->set_maxDepenetrationVelocity(0.1f);
            const Vector3 torque(static_cast<float>(engine::Random::Range(500, 2000)),
                                 static_cast<float>(engine::Random::Range(500, 2000)),
                                 static_cast<float>(engine::Random::Range(500, 2000)));
            rb->AddTorque(torque, engine::ForceMode::Force);
        }
    }
    // The rider lets go of the bike.
    for (const auto& j : JointsToDisconnect) {
        if (engine::ConfigurableJoint* joint = j.Get()) joint->set_breakForce(0.0f);
    }
    for (const auto& j : HingeJointsToDisconnect) {
        if (engine::HingeJoint* joint = j.Get()) joint->set_breakForce(0.0f);
    }
    // A running animator would keep writing its poses over the limp ragdoll.
    if (animator != nullptr) animator->set_enabled(false);

    // The bike may now leave the track plane and turn freely; everything on it keeps the bike's speed.
    CoreMX* core = Core.Get();
    Rigidbody* body = core != nullptr ? core->rigidBody.Get() : GetComponent<Rigidbody>();
    if (body != nullptr) {
        body->set_constraints(RigidbodyConstraints::None);
        const Vector3 v = body->velocity();
        // Runs before the ragdoll is reparented below, so rider parts that hang under the bike get
        // its speed too.
        for (Rigidbody* rb : body->gameObject()->GetComponentsInChildren<Rigidbody>(false)) {
            if (rb == body) continue;
            rb->set_constraints(RigidbodyConstraints::None);
            rb->set_velocity(v);
        }
    }

    UIGameInputHandler::set_IsInput(false);
    if (animator != nullptr) animator->transform()->SetParent(UnparentTo.Get(), true);
    // Listeners run before the new crash position is stored and still read the previous one.
    if (core != nullptr) core->OnCrash.Invoke();

    // The rider comes back on the respawn point that covers the place, else where the crash happened.
    const Vector3 here = transform()->position();
    if (const RespawnPoint* point = FindClosestRespawnPoint()) {
        const Vector3 p = point->transform()->position();
        // Only x and y come from the respawn point; z stays the bike's, which keeps the rider on
        // the same track plane.
        LatestCrashPosition = Vector3(p.x, p.y, here.z);
    } else {
        LatestCrashPosition = here;
    }
    HasLatestCrashPosition = true;

    if (core != nullptr && core->IsFinished()) return;
    // The host may refuse: the last moments of a timed run leave no time to ride on.
    if (std::shared_ptr<IRespawnHost> host = gRespawnHost.lock(); host && !host->WantsRespawn()) return;
    Invoke("RespawnDelayed", 2.0f);
}

void CrashMXController::RespawnDelayed() {
    const CoreMX* core = Core.Get();
    // Asked again because the run may have finished during the delay.
    if (core != nullptr && core->IsFinished()) return;
    if (std::shared_ptr<IRespawnHost> host = gRespawnHost.lock()) {
        host->RespawnPlayer();
    } else {
        engine::Debug::Log("Crash: no level to respawn the rider");
    }
}

void CrashMXController::Update() {
    if (isCrash && need_to_set_drag) Settle(engine::Time::deltaTime());
}

void CrashMXController::Settle(float dt) {
    CoreMX* core = Core.Get();
    Rigidbody* body = core != nullptr ? core->rigidBody.Get() : GetComponent<Rigidbody>();
    if (body == nullptr) {
        need_to_set_drag = false;
        return;
    }
    // The bike's own body is also in the list below, so it gains 3 * dt per frame: from zero drag
    // it reaches the limit of 5 in about 1.7 seconds, just before the respawn.
    body->set_drag(body->drag() + 2.0f * dt);
    const std::vector<Rigidbody*> bodies = body->gameObject()->GetComponentsInChildren<Rigidbody>(true);
    for (Rigidbody* rb : bodies) {
        rb->set_drag(rb->drag() + dt);
        rb->set_angularDrag(rb->angularDrag() + dt);
    }
    if (body->drag() >= 5.0f) {
        for (Rigidbody* rb : bodies) rb->set_isKinematic(true);
        need_to_set_drag = false;
    }
}

RespawnPoint* CrashMXController::FindClosestRespawnPoint() const {
    // Looks at x alone and takes the first point that covers it; where ranges overlap, the search
    // order decides.
    const float x = transform()->position().x;
    for (RespawnPoint* point : engine::Object::FindObjectsOfType<RespawnPoint>())
        if (point->Covers(x)) return point;
    return nullptr;
}

Vector3 CrashMXController::GetSpawnOffset() const {
    float best = 0.0f;
    bool hit = false;
    for (float offset : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const Vector3 origin = LatestCrashPosition + Vector3(offset + 0.25f, 1.0f, 0.0f);
        engine::RaycastHit info;
        if (engine::Physics::Raycast(origin, Vector3(0.0f, -1.0f, 0.0f), info, 2.5f, _checkGroundLayerMask.value)) {
            // Rays start 1 above the crash position. Ground level with it is hit at distance 1 and
            // gives 1.5; ground 0.5 higher gives 2.0. The highest ground of the five rays wins,
            // and no hit gives no offset.
            const float h = 2.5f - info.distance();
            best = hit ? std::max(best, h) : h;
            hit = true;
        }
    }
    return hit ? Vector3(0.0f, best, 0.0f) : Vector3(0.0f);
}

void CrashMXController::SpawnCorrection() {
    if (!HasLatestCrashPosition) return;
    engine::Debug::Log("SpawnCorrection");
    // Stored back, so a second call starts from the raised place: over level ground the first adds
    // 1.5 and the next about nothing.
    LatestCrashPosition += GetSpawnOffset();
    // Moving the parent takes the whole vehicle along, not just the bike body.
    engine::Transform* root = transform()->parent();
    if (root == nullptr) root = transform();
    root->set_position(LatestCrashPosition + Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace mx
