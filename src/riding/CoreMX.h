#pragma once
// The root component of a spawned player vehicle, on the bike's main body. Each frame it copies the
// riding input into four flags; each physics step it adds the torques of the rider's weight (lean,
// air rotation, wheelie counter-force, scrub torque, nose-down bias); it answers speed and
// grounded-state questions and the tuning values by name, and carries the vehicle's events.
//
// A vehicle whose template lacks the body, a wheel body, the ground controller with both wheel
// sensors or the crash controller is refused when it wakes: one clear error, and the core stays off.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/HelperEvents.h"
#include "src/riding/GroundedState.h"
#include "src/riding/IInstanceCore.h"
#include "src/content/tuning/TuningValue.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace mx {

class CrashMXController;
class GroundMXController;
class MoveMXAbility;
class RiderAnimation;
class VehicleBody;
class WheelieMXAbility;

class CoreMX : public engine::MonoBehaviour, public IInstanceCore {
public:
    CoreMX() = default;
    CoreMX(const CoreMX& other);

    // ---- IInstanceCore ----
    const std::string& Id() const override { return _id; }
    void set_Id(const std::string& id) override { _id = id; }
    engine::Transform* GetTransform() const override;
    bool IsCrashed() const override { return IsCrash(); }
    bool IsFinished() const override { return _isFinished; }
    void set_IsFinished(bool finished) override { _isFinished = finished; }
    void SpawnCorrection() override;
    void LinkGetterGeneralValueByName(GeneralValueGetter otherGetter) override;
    void LinkGetterVehicleValueByName(VehicleValueGetter otherGetter) override;
    void AddCrashEvent(const engine::Delegate<void()>& action) override;
    void AddStartTrickEvent(const engine::Delegate<void(int)>& action) override;
    void AddCancelTrickEvent(const engine::Delegate<void()>& action) override;
    void AddTrickFixHoldedEvent(const engine::Delegate<void(int)>& action) override;
    void SetCheckTrick(std::function<bool(int)> check) override;
    void LinkGetterTrickIndexByName(std::function<int(const std::string&)> otherGetter) override;
    void LinkGetterTrickIndexByCategory(std::function<int(int, int)> otherGetter) override;

    // ---- queries ----
    float CurrentVelocity() const;  // |vx| + |vy|
    float CurrentSpeedAdd() const;  // |vx| + |vy|
    float CurrentSpeedKMh() const;  // length of the velocity without negative components, times 3.6
    float CurrentSpeed() const;     // rear wheel spin about z (negative while rolling forward)
    bool IsStanding() const;
    bool IsCrash() const;
    bool PrepareForStart() const { return _prepareForStart; }
    GroundedState CurrentGroundedState() const;
    GroundedState PrevGroundedState() const;
    bool IsGround() const;
    bool IsInAir() const { return !IsGround(); }
    bool IsGroundBoth() const;
    bool IsOneWheel() const;
    bool IsJustGrounded() const;
    bool IsJustGroundedBoth() const;
    bool IsJustAirBoth() const;
    bool IsJustOneWheel() const;
    bool IsJustManual() const;
    bool IsJustNoseManual() const;
    bool IsJustGroundedBothAfterOneWheel() const;
    int GetCurrentTrickIndex() const;
    // The template was complete when the core woke (false: refused, nothing runs).
    bool IsAssembled() const { return _assembled; }

    // ---- tuning values, read afresh on every use ----
    float GroundedWeightFactor() const;
    float WheelieWeightFactor() const;
    float InAirRotationSpeed() const;
    float WheelieStrength() const;
    float RotateForwardInAirValue() const;
    float MoveStoppieForce() const;

    // ---- commands ----
    void CancelTricks() { IsNeedCancelTricks = true; }
    // Start-boost forces, called each physics step by the start-boost effector while its effect runs.
    void AccelerationEffect(float wheelieHelpPower, float wheelieFactor, float forceDown);

    // The body the physics step works on (the own Rigidbody unless a test put another in its place).
    VehicleBody* body() const { return _body.get(); }
    void set_body(std::shared_ptr<VehicleBody> body) { _body = std::move(body); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // ---- fields (template and wiring) ----
    bool AI = false;
    float LeanSpeed = 2.5f;
    engine::Event<> OnCancelTrick;
    Helper::IntVantraEvent OnStartTrick;
    bool isBrakeEffect = false;
    bool isMassForwardButtonPressed = false;
    bool isMassBackButtonPressed = false;
    bool isAccelButtonPressed = false;
    bool isStopButtonPressed = false;
    engine::Ref<engine::Transform> AccelerationEffectVector;
    engine::Ref<engine::Transform> StoppieEffectPoint;
    engine::Ref<engine::Transform> StoppieDirection;
    engine::Ref<engine::Rigidbody> RearFork;
    engine::Ref<engine::Rigidbody> FrontWheel;
    engine::Ref<engine::Rigidbody> RearWheel;
    engine::Ref<engine::Rigidbody> rigidBody;
    GeneralValueGetter GetGeneralValueByName;
    VehicleValueGetter GetVehicleValueByName;
    std::function<int(const std::string&)> GetTrickIndexByName;
    std::function<int(int, int)> GetTrickIndexByCategory;
    engine::Ref<GroundMXController> _ground;
    engine::Ref<CrashMXController> _crash;
    engine::Ref<RiderAnimation> _animation;
    engine::Ref<WheelieMXAbility> _wheellie;
    engine::Ref<MoveMXAbility> _moveAbility;
    bool IsTrick = false;
    std::function<bool(int)> CheckTrick;
    engine::Event<> OnCrash;
    engine::Event<> OnGroundedStateChange;
    float currentScrubCoef = 0.0f;
    float ScrubEffectorCoef = 0.0f;
    float ScrubEffectorDamp = 0.0f;
    bool _helpWheelieReady = true;
    float accelTorqueFactor = 1.0f;
    bool IsNeedCancelTricks = false;

private:
    // The template problem that stops this vehicle, or empty when it is complete.
    std::string MissingParts() const;
    void OnGroundedChanged();
    float VehicleValue(const char* name, float fallback) const;
    void ReadInput();
    void CheckCrashInTrick();

    std::string _id;
    bool _isFinished = false;
    bool _prepareForStart = false;
    bool _assembled = false;
    std::shared_ptr<VehicleBody> _body;
};

}  // namespace mx
