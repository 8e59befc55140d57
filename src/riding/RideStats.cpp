/*
 * Gathers ride figures from two sources: FixedUpdate samples the body each physics step, and
 * OnGroundedChanged reacts to the core's grounded-state event. They share the running air time and
 * the unwrapped rotation: the event marks their values at take-off, the steps add to them, and the
 * event at touch-down turns them into a Landing. Watch clears the running totals and moves the
 * subscription to another vehicle.
 */
#include "src/riding/RideStats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"

namespace mx {

// Angle of the body's local x axis in the track plane: an axis turned to (0, 1) gives 90 degrees.
// Without a body it is 0.
float RideStats::PitchOf(const CoreMX& core) {
    const engine::Rigidbody* body = core.rigidBody.Get();
    if (body == nullptr) return 0.0f;
    const engine::Vector3 forward = body->rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(forward.y, forward.x) * engine::Mathf::Rad2Deg;
}

CoreMX* RideStats::core() const {
    return core_.Get();
}

void RideStats::Watch(CoreMX* core) {
    // Unsubscribes from the old vehicle first, so its late events can't count towards the new one.
    // Passing null stops the watch with the totals cleared.
    if (CoreMX* old = core_.Get()) old->OnGroundedStateChange.Remove(this, &RideStats::OnGroundedChanged);
    core_ = core;
    landings_.clear();
    states_.clear();
    groundedChanges_ = 0;
    airTime_ = currentAir_ = longestAir_ = 0.0f;
    topSpeed_ = maxDrift_ = unwrapped_ = 0.0f;
    crashed_ = false;
    wasInAir_ = false;
    if (core == nullptr) return;
    // The transform, not the body: a vehicle just moved into place (a respawn) has not stepped yet.
    startX_ = maxX_ = x_ = core->transform()->position().x;
    // Seeds the pitch so that a vehicle's starting tilt isn't counted as rotation in the first
    // step.
    pitch_ = PitchOf(*core);
    airStartRotation_ = 0.0f;
    core->OnGroundedStateChange.Add(this, &RideStats::OnGroundedChanged);
}

void RideStats::OnGroundedChanged() {
    CoreMX* core = core_.Get();
    if (core == nullptr) return;
    ++groundedChanges_;
    const GroundedState now = core->CurrentGroundedState();
    states_.push_back(now);
    if (now == GroundedState::InAirBoth) {
        wasInAir_ = true;
        currentAir_ = 0.0f;
        airStartRotation_ = unwrapped_;
        return;
    }
    // Only the change out of the air is a landing; the second wheel coming down later starts from
    // another state. The flag also demands that the take-off was seen in this watch.
    if (core->PrevGroundedState() == GroundedState::InAirBoth && wasInAir_) {
        Landing l;
        l.x = x_;
        l.airTime = currentAir_;
        l.pitch = PitchOf(*core);
        l.rotation = unwrapped_ - airStartRotation_;
        l.state = now;
        landings_.push_back(l);
    }
}

void RideStats::FixedUpdate() {
    CoreMX* core = core_.Get();
    if (core == nullptr) return;
    const engine::Rigidbody* body = core->rigidBody.Get();
    if (body == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = body->position();
    x_ = p.x;
    maxX_ = std::max(maxX_, p.x);
    const float pitch = PitchOf(*core);
    // Adds the shortest turn, so crossing the ±180 seam is harmless: from 170 to -170 counts as
    // +20, not -340. This holds while the bike turns less than 180 degrees in a step.
    unwrapped_ += engine::Mathf::DeltaAngle(pitch_, pitch);
    pitch_ = pitch;
    // Position and rotation above go on after a crash, but speed, drift and air time freeze. The
    // crash place and pitch are those of the first crashed step.
    if (core->IsCrash()) {
        if (!crashed_) {
            crashX_ = p.x;
            crashPitch_ = pitch;
        }
        crashed_ = true;
        return;
    }
    topSpeed_ = std::max(topSpeed_, glm::length(body->velocity()));
    maxDrift_ = std::max(maxDrift_, std::abs(p.z));
    if (core->CurrentGroundedState() == GroundedState::InAirBoth) {
        airTime_ += dt;
        currentAir_ += dt;
        longestAir_ = std::max(longestAir_, currentAir_);
    }
}

}  // namespace mx
