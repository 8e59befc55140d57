/*
 * Rides a vehicle by simulated key presses: each LateUpdate reads the body's motion, decides which
 * keys should be down and injects the differences from pressed_. On the ground it holds a target
 * speed and keeps the nose down; in the air airMode chooses between no input, nose down, a flip
 * and levelling to the landing slope. Drive must name the vehicle first, as no keys are pressed
 * without one. The ground callbacks are optional, and a missing slope counts as zero.
 */
#include "src/riding/RideScript.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

using engine::Input;
using engine::KeyCode;

namespace {

float PitchDegrees(const engine::Rigidbody& body) {
    const engine::Vector3 forward = body.rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(forward.y, forward.x) * engine::Mathf::Rad2Deg;
}

}  // namespace

// elapsed_ and pressed_ are kept, so stopAfter counts on across respawns and keys still held are
// released by a later Press. Zeroing lastPitch_ is harmless, because flips use differences of
// unwrapped_.
void RideScript::Drive(CoreMX* core) {
    core_ = core;
    // A new vehicle (a respawn) starts on the ground with no jump in progress.
    wasInAir_ = false;
    unwrapped_ = airStartRotation_ = lastPitch_ = 0.0f;
    flipDone_ = flipGivenUp_ = false;
}

// Steps along a drag-free arc until the body is within clearance_ of the ground below it. Starting
// level, 4.905 m above that height over flat ground, it lands after about 1 s. Where no ground is
// known the arc flies on, up to four seconds.
float RideScript::AirSecondsAhead(const engine::Vector3& position, const engine::Vector3& velocity,
                                  float airSoFar) const {
    constexpr float kStep = 1.0f / 60.0f;
    constexpr float kLongest = 4.0f;
    constexpr float kGravity = 9.81f;
    for (float t = kStep; t < kLongest; t += kStep) {
        const float x = position.x + velocity.x * t;
        const float y = position.y + velocity.y * t - 0.5f * kGravity * t * t;
        const std::optional<float> ground = groundHeight ? groundHeight(x) : std::nullopt;
        if (ground && y - clearance_ <= *ground) return airSoFar + t;
    }
    return airSoFar + kLongest;
}

RideScript::Keys RideScript::Decide() {
    Keys k;
    const CoreMX* core = core_.Get();
    if (core == nullptr || core->IsCrash()) return k;
    const engine::Rigidbody* body = core->rigidBody.Get();
    if (body == nullptr) return k;

    const engine::Vector3 v = body->velocity();
    const float pitch = PitchDegrees(*body);
    // DeltaAngle takes the short way round: from 170 to -170 degrees adds 20, not -340, so a full
    // flip can be counted past 180.
    unwrapped_ += engine::Mathf::DeltaAngle(lastPitch_, pitch);
    lastPitch_ = pitch;
    const float spin = body->angularVelocity().z * engine::Mathf::Rad2Deg;  // degrees per second
    const float x = body->position().x;
    // A wheel skipping over a bump for a step or two is no jump: the rider keeps riding.
    const GroundMXController* ground = core->_ground.Get();
    const bool inAir = core->IsInAir() && (ground == nullptr || ground->TimeInAir >= hopSeconds);

    if (stopAfter >= 0.0f && elapsed_ >= stopAfter) {
        // Once the time is up this is the sole key, even in mid-air; a negative stopAfter turns
        // the stop off.
        k.brake = v.x > 0.3f;
        return k;
    }

    if (!inAir) {
        wasInAir_ = false;
        flipDone_ = flipGivenUp_ = false;
        const float slope = groundSlope ? groundSlope(x) : 0.0f;
        // Measured on the level: on a ramp the ground under the body is not under the wheels.
        if (groundHeight && !core->IsInAir() && std::abs(slope) < 3.0f) {
            if (const std::optional<float> height = groundHeight(x)) clearance_ = body->position().y - *height;
        }
        k.accel = v.x < targetSpeed;
        // Keep the front wheel down: a nose far above the ground's slope means a wheelie coming.
        if (pitch - slope > 12.0f) k.forward = true;
        return k;
    }

    if (!wasInAir_) {
        wasInAir_ = true;
        airStartRotation_ = unwrapped_;
        if (airMode == AirMode::Flip && giveUpShortFlip && groundHeight) {
            const float air = AirSecondsAhead(body->position(), v, ground != nullptr ? ground->TimeInAir : 0.0f);
            // Judged once, on the first air frame. Giving up also sets flipDone_, so the Flip case
            // below skips the rotation and goes straight to levelling.
            if (air < flipDegrees / kFlipDegreesPerSecond + kFlipSpareSeconds) {
                flipDone_ = flipGivenUp_ = true;
                givenUp_ = GivenUp{x, air};
            }
        }
    }
    // TimeInAir already includes the hop delay, so it is added here: with 0.1 s of hop and 0.5 s
    // of trick, the key is let go at 0.6 s.
    if (trickSlot >= 0 && ground != nullptr && ground->TimeInAir < hopSeconds + trickSeconds) k.trick = trickSlot;
    k.accel = throttleInAir && v.x < targetSpeed;
    // Where the bike will come down: look a little ahead along the flight.
    const float ahead = x + v.x * 0.4f;
    const float landingSlope = groundSlope ? groundSlope(ahead) : 0.0f;
    // Pitch a quarter second from now, so the lean lets go before the target is passed.
    const float predicted = pitch + spin * 0.25f;
    switch (airMode) {
        case AirMode::None:
            k.accel = false;
            break;
        case AirMode::NoseDown:
            k.accel = false;
            k.forward = true;
            break;
        case AirMode::Flip:
            if (!flipDone_) {
                // Lets go early because the spin carries on: for 360 degrees at 200 degrees per
                // second, the lean ends after 290, as 290 + 50 reaches 340.
                if (unwrapped_ - airStartRotation_ + spin * 0.25f >= flipDegrees - 20.0f) {
                    flipDone_ = true;
                } else {
                    k.back = true;
                    break;
                }
            }
            // A given-up flip levels out even when levelAfterFlip is off, since the bike still has
            // to land.
            if (!levelAfterFlip && !flipGivenUp_) {
                k.accel = false;
                break;
            }
            [[fallthrough]];
        case AirMode::Level: {
            // Positive means the nose will be too high: a landing slope of -10 and a predicted
            // pitch of 5 give 15, so lean forward. Within 6 degrees neither key is pressed, which
            // avoids constant switching.
            const float error = engine::Mathf::DeltaAngle(landingSlope, predicted);
            if (error > 6.0f) k.forward = true;
            if (error < -6.0f) k.back = true;
            break;
        }
    }
    return k;
}

void RideScript::Press(const Keys& k) {
    auto set = [](KeyCode key, bool now, bool before) {
        if (now != before) Input::InjectKey(key, now);
    };
    set(KeyCode::UpArrow, k.accel, pressed_.accel);
    set(KeyCode::DownArrow, k.brake, pressed_.brake);
    set(KeyCode::LeftArrow, k.back, pressed_.back);
    set(KeyCode::RightArrow, k.forward, pressed_.forward);
    // The old slot's key is released before the new one goes down; a negative slot means no trick.
    if (k.trick != pressed_.trick) {
        const auto& keys = UIGameInputHandler::trickKeyCodes;
        if (pressed_.trick >= 0) Input::InjectKey(keys[static_cast<std::size_t>(pressed_.trick)], false);
        if (k.trick >= 0) Input::InjectKey(keys[static_cast<std::size_t>(k.trick)], true);
    }
    pressed_ = k;
}

void RideScript::LateUpdate() {
    elapsed_ += engine::Time::deltaTime();
    Press(Decide());
}

void RideScript::OnDisable() {
    // Releases whatever is still held, or those keys would stay down with the script off.
    Press(Keys{});
}

}  // namespace mx
