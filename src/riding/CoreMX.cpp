/*
 * Drives the bike by adding torques and forces to one body, and lets that happen only after a
 * check made on waking. Awake finds the components; a complete vehicle gets _assembled and a
 * _body, and without them the physics work returns at once. Update stores the input flags and
 * FixedUpdate turns them into pitch about z, where a positive torque lifts the nose. Grounded and
 * crash state are not kept here but asked of the ground and crash controllers on each query. A
 * trick cancel is flagged first and announced later, in LateUpdate.
 */
#include "src/riding/CoreMX.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "src/frame/QuorExt.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/RiderAnimation.h"
#include "src/riding/RigidbodyVehicleBody.h"
#include "src/riding/TuningRead.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/WheelieMXAbility.h"

namespace mx {

using engine::ForceMode;
using engine::Vector3;

// Fields are copied one by one, so a new field must be added here or the copy gets its default.
// _body and _assembled are left out: a shared pointer would make the copy push the source's bike,
// and with _assembled false Update and FixedUpdate do nothing until the copy's own Awake.
CoreMX::CoreMX(const CoreMX& other)
    : engine::MonoBehaviour(other),
      IInstanceCore(other),
      AI(other.AI),
      LeanSpeed(other.LeanSpeed),
      OnCancelTrick(other.OnCancelTrick),
      OnStartTrick(other.OnStartTrick),
      isBrakeEffect(other.isBrakeEffect),
      isMassForwardButtonPressed(other.isMassForwardButtonPressed),
      isMassBackButtonPressed(other.isMassBackButtonPressed),
      isAccelButtonPressed(other.isAccelButtonPressed),
      isStopButtonPressed(other.isStopButtonPressed),
      AccelerationEffectVector(other.AccelerationEffectVector),
      StoppieEffectPoint(other.StoppieEffectPoint),
      StoppieDirection(other.StoppieDirection),
      RearFork(other.RearFork),
      FrontWheel(other.FrontWheel),
      RearWheel(other.RearWheel),
      rigidBody(other.rigidBody),
      GetGeneralValueByName(other.GetGeneralValueByName),
      GetVehicleValueByName(other.GetVehicleValueByName),
      GetTrickIndexByName(other.GetTrickIndexByName),
      GetTrickIndexByCategory(other.GetTrickIndexByCategory),
      _ground(other._ground),
      _crash(other._crash),
      _animation(other._animation),
      _wheellie(other._wheellie),
      _moveAbility(other._moveAbility),
      IsTrick(other.IsTrick),
      CheckTrick(other.CheckTrick),
      OnCrash(other.OnCrash),
      OnGroundedStateChange(other.OnGroundedStateChange),
      currentScrubCoef(other.currentScrubCoef),
      ScrubEffectorCoef(other.ScrubEffectorCoef),
      ScrubEffectorDamp(other.ScrubEffectorDamp),
      _helpWheelieReady(other._helpWheelieReady),
      accelTorqueFactor(other.accelTorqueFactor),
      IsNeedCancelTricks(other.IsNeedCancelTricks),
      _id(other._id),
      _isFinished(other._isFinished),
      _prepareForStart(other._prepareForStart) {
    // A copy works on its own body, made when it wakes.
}

// ---------------------------------------------------------------------------------------------
// Wiring

engine::Transform* CoreMX::GetTransform() const {
    return transform();
}

void CoreMX::SpawnCorrection() {
    if (CrashMXController* crash = _crash.Get()) crash->SpawnCorrection();
}

void CoreMX::LinkGetterGeneralValueByName(GeneralValueGetter otherGetter) {
    GetGeneralValueByName = std::move(otherGetter);
}

// VehicleValue hands this getter on at each read, so linking another one changes the forces from
// the next physics step on.
void CoreMX::LinkGetterVehicleValueByName(VehicleValueGetter otherGetter) {
    GetVehicleValueByName = std::move(otherGetter);
}

void CoreMX::AddCrashEvent(const engine::Delegate<void()>& action) {
    OnCrash.Add(action);
}
void CoreMX::AddStartTrickEvent(const engine::Delegate<void(int)>& action) {
    OnStartTrick.Add(action);
}
void CoreMX::AddCancelTrickEvent(const engine::Delegate<void()>& action) {
    OnCancelTrick.Add(action);
}

// The event lives on the rider animation, which Awake looks up if the template did not set it. A
// listener added before that reference exists is dropped with the warning and has to be added
// again.
void CoreMX::AddTrickFixHoldedEvent(const engine::Delegate<void(int)>& action) {
    if (RiderAnimation* animation = _animation.Get()) {
        animation->OnTrickFixHolded.Add(action);
    } else {
        engine::Debug::LogWarning("CoreMX: no rider animation on " + gameObject()->name() +
                                  ", held tricks will not be reported");
    }
}

void CoreMX::SetCheckTrick(std::function<bool(int)> check) {
    CheckTrick = std::move(check);
}

void CoreMX::LinkGetterTrickIndexByName(std::function<int(const std::string&)> otherGetter) {
    GetTrickIndexByName = std::move(otherGetter);
}

void CoreMX::LinkGetterTrickIndexByCategory(std::function<int(int, int)> otherGetter) {
    GetTrickIndexByCategory = std::move(otherGetter);
}

// ---------------------------------------------------------------------------------------------
// Queries

float CoreMX::CurrentVelocity() const {
    if (!_body) return 0.0f;
    const Vector3 v = _body->velocity();
    // The sum of the two parts, not the length: a velocity of (3, 4) gives 7, not 5. The speed
    // limits of 1 in FixedUpdate and AccelerationEffect are measured on this scale.
    return std::abs(v.x) + std::abs(v.y);
}

float CoreMX::CurrentSpeedAdd() const {
    return CurrentVelocity();
}

float CoreMX::CurrentSpeedKMh() const {
    if (!_body) return 0.0f;
    // The factor turns metres per second into kilometres per hour, so 10 along x reads as 36.
    return glm::length(QuorExt::ClampPositive(_body->velocity())) * 3.6f;
}

float CoreMX::CurrentSpeed() const {
    const engine::Rigidbody* rear = RearWheel.Get();
    return rear ? rear->angularVelocity().z : 0.0f;
}

bool CoreMX::IsStanding() const {
    const float vx = _body ? _body->velocity().x : 0.0f;
    // Both tests are signed. Rolling backwards, with vx at -5 and the wheel spinning positively,
    // also counts as standing; a missing body or wheel reads as 0 and passes its test.
    return vx < 0.7f && CurrentSpeed() > -0.7f;
}

bool CoreMX::IsCrash() const {
    const CrashMXController* crash = _crash.Get();
    return crash != nullptr && crash->isCrash;
}

// Without a ground controller this and PrevGroundedState both give None, which equals none of the
// states the IsJust queries look for, so they all answer false.
GroundedState CoreMX::CurrentGroundedState() const {
    const GroundMXController* g = _ground.Get();
    return g ? g->groundedState : GroundedState::None;
}

GroundedState CoreMX::PrevGroundedState() const {
    const GroundMXController* g = _ground.Get();
    return g ? g->prevGroundedState : GroundedState::None;
}

bool CoreMX::IsGround() const {
    const GroundMXController* g = _ground.Get();
    return g != nullptr && g->isGround;
}

bool CoreMX::IsGroundBoth() const {
    const GroundMXController* g = _ground.Get();
    return g != nullptr && g->isGroundBoth;
}

bool CoreMX::IsOneWheel() const {
    const GroundedState s = CurrentGroundedState();
    return s == GroundedState::RearGrounded || s == GroundedState::FrontGrounded;
}

// The IsJust queries compare the controller's previous and current state and use nothing up:
// asking twice gives the same answer until the controller changes one of the two.
bool CoreMX::IsJustGrounded() const {
    return PrevGroundedState() == GroundedState::InAirBoth && CurrentGroundedState() != GroundedState::InAirBoth;
}

bool CoreMX::IsJustGroundedBoth() const {
    return PrevGroundedState() != GroundedState::BothGrounded && CurrentGroundedState() == GroundedState::BothGrounded;
}

bool CoreMX::IsJustAirBoth() const {
    return PrevGroundedState() != GroundedState::InAirBoth && CurrentGroundedState() == GroundedState::InAirBoth;
}

// Going straight from the rear wheel to the front wheel counts too, since only a change of state
// is asked for.
bool CoreMX::IsJustOneWheel() const {
    return IsOneWheel() && CurrentGroundedState() != PrevGroundedState();
}

bool CoreMX::IsJustManual() const {
    return PrevGroundedState() != GroundedState::RearGrounded && CurrentGroundedState() == GroundedState::RearGrounded;
}

bool CoreMX::IsJustNoseManual() const {
    return PrevGroundedState() != GroundedState::FrontGrounded &&
           CurrentGroundedState() == GroundedState::FrontGrounded;
}

// Narrower than IsJustGroundedBoth: coming down from the air onto both wheels at once is not
// counted.
bool CoreMX::IsJustGroundedBothAfterOneWheel() const {
    const GroundedState prev = PrevGroundedState();
    return (prev == GroundedState::RearGrounded || prev == GroundedState::FrontGrounded) &&
           CurrentGroundedState() == GroundedState::BothGrounded;
}

int CoreMX::GetCurrentTrickIndex() const {
    const RiderAnimation* animation = _animation.Get();
    return animation ? animation->GetCurrentTrickIndex() : -1;
}

// ---------------------------------------------------------------------------------------------
// Tuning

float CoreMX::VehicleValue(const char* name, float fallback) const {
    return TuningRead::Vehicle(GetVehicleValueByName, _id, name, fallback);
}

float CoreMX::GroundedWeightFactor() const {
    return VehicleValue("GroundedWeightFactor", 45.0f);
}
float CoreMX::WheelieWeightFactor() const {
    return VehicleValue("WheelieWeightFactor", 95.0f);
}
float CoreMX::InAirRotationSpeed() const {
    return VehicleValue("InAirRotationSpeed", 82.0f);
}
// The default is negative. FixedUpdate applies this along the bike's up axis, so a negative value
// presses the front down and a positive one would lift it.
float CoreMX::WheelieStrength() const {
    return VehicleValue("WheelieStrength", -5.0f);
}
float CoreMX::RotateForwardInAirValue() const {
    return VehicleValue("RotateForwardInAirValue", 30.0f);
}
float CoreMX::MoveStoppieForce() const {
    return VehicleValue("MoveStoppieForce", 5000.0f);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

std::string CoreMX::MissingParts() const {
    // Collects every gap before returning, so one log line names them all. The rider animation and
    // the wheelie ability are not on the list, and code here that uses them must go on testing for
    // null.
    std::string missing;
    auto add = [&missing](const char* what) {
        if (!missing.empty()) missing += ", ";
        missing += what;
    };
    if (!rigidBody) add("the bike body (Rigidbody on the core's node)");
    if (!FrontWheel) add("the front wheel body");
    if (!RearWheel) add("the rear wheel body");
    // The wheel sensors are reached through the ground controller, so when it is missing only the
    // controller itself is reported.
    const GroundMXController* ground = _ground.Get();
    if (ground == nullptr) {
        add("the ground controller");
    } else {
        if (ground->FrontWheel() == nullptr) add("the front wheel's ground sensor");
        if (ground->RearWheel() == nullptr) add("the rear wheel's ground sensor");
    }
    if (!_crash) add("the crash controller");
    return missing;
}

void CoreMX::Awake() {
    _prepareForStart = true;
    // Taken from the own node every time, even if the template set it, while the three references
    // below are looked up only when empty.
    rigidBody = GetComponent<engine::Rigidbody>();
    if (!_ground) _ground = GetComponent<GroundMXController>();
    if (!_crash) _crash = GetComponent<CrashMXController>();
    if (!_animation) _animation = GetComponent<RiderAnimation>();

    const std::string missing = MissingParts();
    if (!missing.empty()) {
        _assembled = false;
        engine::Debug::LogError("CoreMX: vehicle \"" + gameObject()->name() +
                                "\" is incomplete and will not run: missing " + missing);
        // Disabling the component does not stop direct calls such as AccelerationEffect, which is
        // why _assembled is cleared and tested as well.
        set_enabled(false);
        return;
    }
    _assembled = true;
    // A body put in place before waking is kept.
    if (!_body) _body = std::make_shared<RigidbodyVehicleBody>(rigidBody.Get());
    // A copy of a woken vehicle already carries this listener.
    OnGroundedStateChange.Remove(this, &CoreMX::OnGroundedChanged);
    OnGroundedStateChange.Add(this, &CoreMX::OnGroundedChanged);
}

// Landing on both wheels only raises the flag. The handler relies on the ground controller having
// updated both states before it raises the event.
void CoreMX::OnGroundedChanged() {
    if (PrevGroundedState() != GroundedState::BothGrounded && CurrentGroundedState() == GroundedState::BothGrounded) {
        IsNeedCancelTricks = true;
    }
}

void CoreMX::ReadInput() {
    // For an AI vehicle the flags keep whatever was last written to them, and _prepareForStart is
    // not cleared.
    if (AI) return;
    isMassForwardButtonPressed = UIGameInputHandler::MassForwardButtonPressed();
    isMassBackButtonPressed = UIGameInputHandler::MassBackButtonPressed();
    isAccelButtonPressed = UIGameInputHandler::AccelButtonPressed();
    // Just spawned: the brake holds until the first frame with the accelerator down.
    if (isAccelButtonPressed || !_prepareForStart) {
        _prepareForStart = false;
        isStopButtonPressed = UIGameInputHandler::BreakButtonPressed();
    } else {
        // FixedUpdate sees this as a real brake, so a bike that spawns in the air is also turned
        // nose-down until the accelerator is pressed.
        isStopButtonPressed = true;
    }
}

void CoreMX::CheckCrashInTrick() {
    // Touching the ground during a trick is a crash. IsCrash is tested first, or DoCrash would
    // broadcast again on each frame the bike lies there.
    if (IsCrash() || !IsTrick || !IsGround()) return;
    if (CrashMXController* crash = _crash.Get()) crash->DoCrash();
}

void CoreMX::Update() {
    if (!_assembled) return;
    ReadInput();
    CheckCrashInTrick();
}

void CoreMX::LateUpdate() {
    if (!IsNeedCancelTricks) return;
    // Cleared before the event goes out, so a listener that calls CancelTricks gets another round
    // next frame instead of having its request wiped.
    IsNeedCancelTricks = false;
    OnCancelTrick.Invoke();
}

void CoreMX::FixedUpdate() {
    if (!_assembled || !_body) return;
    // The torques below are multiplied by dt and still applied as ForceMode::Force, so the tuning
    // values belong to the step length in use. The worked numbers below take a step of 0.02 and
    // the fallback tuning values.
    const float dt = engine::Time::deltaTime();
    VehicleBody& body = *_body;

    // 1. The scrub torque fades, crashed or not.
    currentScrubCoef = engine::Mathf::Lerp(currentScrubCoef, 0.0f, engine::Mathf::Clamp01(ScrubEffectorDamp * dt));
    // 2.
    if (IsCrash()) return;

    const bool onGround = IsGround();
    const bool leanBack = isMassBackButtonPressed;
    const bool leanForward = isMassForwardButtonPressed;
    const bool accel = isAccelButtonPressed;
    const bool brake = isStopButtonPressed;

    // 3. Rider's weight back, or the throttle's pull on the nose while in the air.
    if (leanBack || (accel && !onGround)) {
        // The full share is for leaning back, an eighth for the throttle alone. It matters only in
        // the air, because on the ground this block is entered only by leaning back.
        const float a = leanBack ? 1.0f : 0.125f;
        if (onGround) {
            // At a crawl the rider's weight adds no torque. Above the limit it is 95 * 100 * 0.02
            // = 190, nose up.
            if (accel && CurrentVelocity() > 1.0f) {
                body.AddTorque(Vector3(0.0f, 0.0f, WheelieWeightFactor() * 100.0f * dt), ForceMode::Force);
            }
            const Vector3 v = body.velocity();
            // The counter-force grows with the square of the speed: -5 * 100 / 100 = -5 at speed
            // 10, and -20 at speed 20. It limits the wheelie more the faster the bike goes, and
            // unlike the torques it is not scaled by dt.
            const float speedSq = glm::dot(v, v);
            const engine::Rigidbody* front = FrontWheel.Get();
            const Vector3 frontPos = front ? front->position() : body.position();
            // Applied half a unit below the front wheel's centre for leverage, but at the body's
            // own z, so the push does not twist the bike out of its plane.
            const Vector3 at(frontPos.x, frontPos.y - 0.5f, body.position().z);
            body.AddForceAtPosition(body.up() * (WheelieStrength() * speedSq / 100.0f), at, ForceMode::Force);
        } else {
            const float spin = InAirRotationSpeed();
            // Leaning back gives 0.02 * 82 * (15 + 100) = 188.6; throttle alone gives an eighth of
            // that, about 23.6.
            body.AddTorque(Vector3(0.0f, 0.0f, dt * a * spin * (RotateForwardInAirValue() * 0.5f + 100.0f)),
                           ForceMode::Force);
            // With positive scrub coefficients this works against the torque above: a product of 1
            // gives 82 * -15 * 0.02 = -24.6. It fades with currentScrubCoef and is felt only while
            // this block runs in the air.
            body.AddTorque(Vector3(0.0f, 0.0f,
                                   ScrubEffectorCoef * currentScrubCoef * dt * InAirRotationSpeed() *
                                       (RotateForwardInAirValue() * -0.5f)),
                           ForceMode::Force);
        }
    }

    // 4. Rider's weight forward, and the brake's pull on the nose in the air.
    if (leanForward || brake) {
        if (!onGround) {
            // The two air torques add up: -164 for leaning forward and -82 for the brake, -246
            // with both. On the ground the brake adds no torque here, and leaning forward gives
            // -90.
            if (leanForward) body.AddTorque(Vector3(0.0f, 0.0f, InAirRotationSpeed() * -100.0f * dt), ForceMode::Force);
            if (brake)
                body.AddTorque(Vector3(0.0f, 0.0f, InAirRotationSpeed() * -0.5f * 100.0f * dt), ForceMode::Force);
        } else if (leanForward) {
            body.AddTorque(Vector3(0.0f, 0.0f, GroundedWeightFactor() * -100.0f * dt), ForceMode::Force);
        }
    }

    // 5. Nose-down bias, unless the rider leans back or the bike already pitches down fast or far.
    const float spinZ = body.angularVelocity().z;
    // This is the quaternion's z part, the sine of half the pitch angle for a turn in the plane,
    // not an angle. The limits 0.3 and -0.55 are therefore about 35 degrees nose up and 67 degrees
    // nose down.
    const float qz = body.rotation().z;
    if (spinZ > -0.75f && !leanBack && qz < 0.3f && qz > -0.55f) {
        body.AddTorque(Vector3(0.0f, 0.0f, InAirRotationSpeed() * -10.0f * dt), ForceMode::Force);
    }
}

void CoreMX::AccelerationEffect(float wheelieHelpPower, float wheelieFactor, float forceDown) {
    if (!_assembled || !_body) return;
    if (CurrentVelocity() < 1.0f) return;
    VehicleBody& body = *_body;
    const GroundMXController* ground = _ground.Get();
    const bool rearDown = ground != nullptr && ground->isGroundRear;
    const bool frontDown = ground != nullptr && ground->isGroundFront;
    const WheelieMXAbility* wheelie = _wheellie.Get();
    const bool inWheelie = wheelie != nullptr && wheelie->IsWheelie();

    // The kick needs the latch set and clears it. A later call that gets past this block sets it
    // again, so while the rider holds lean and throttle without the ability reporting a wheelie,
    // kicks come at most on every other call.
    if (isMassBackButtonPressed && isAccelButtonPressed && !inWheelie && rearDown && _helpWheelieReady) {
        _helpWheelieReady = false;
        const engine::Rigidbody* front = FrontWheel.Get();
        const Vector3 frontPos = front ? front->position() : body.position();
        // One unit ahead of the front wheel gives a longer lever. As an impulse it acts at once
        // and does not depend on the step length.
        body.AddForceAtPosition(body.up() * (wheelieHelpPower * wheelieFactor),
                                Vector3(frontPos.x + 1.0f, frontPos.y, body.position().z), ForceMode::Impulse);
        return;
    }
    if (!rearDown || !frontDown || isStopButtonPressed || !isAccelButtonPressed) {
        _helpWheelieReady = true;
        return;
    }
    _helpWheelieReady = true;
    // forceDown is used along the up axis as it comes, so it takes a negative value to press the
    // bike down. Without an effect point the force acts at the body's position.
    const engine::Transform* point = AccelerationEffectVector.Get();
    const Vector3 at = point ? point->position() : body.position();
    body.AddForceAtPosition(body.up() * forceDown, at, ForceMode::Force);
}

}  // namespace mx
