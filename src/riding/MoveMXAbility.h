#pragma once
// Drives the rear wheel: while the accelerator is held, each physics step adds an impulse torque that
// spins the wheel forward (its spin is capped by the wheel controller) and lets the body run free
// along x. Before the start sequence allows it, the accelerator holds the bike at the start line
// instead; in the tutorial scene the tutorial host decides. Each frame it shows the speed on its label.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace mx {

class CoreMX;

class MoveMXAbility : public engine::MonoBehaviour {
public:
    // Whether the throttle may move the bike. The level installs one for the running scene; with none
    // installed the wheels may always accelerate.
    class IDriveGate {
    public:
        virtual ~IDriveGate() = default;
        // The level manager is switched off: the tutorial host decides.
        virtual bool IsTutorialScene() const = 0;
        virtual bool AllowWheelsAccelleration() const = 0;  // the race's start sequence
        virtual bool AccelerationEnabled() const = 0;       // the tutorial host
    };
    static void set_DriveGate(std::shared_ptr<const IDriveGate> gate);
    static const IDriveGate* DriveGate();

    MoveMXAbility() = default;
    MoveMXAbility(const MoveMXAbility&) = default;

    float MoveMaxSpeed() const;
    float MoveAccelleration() const;
    float MoveStoppieForce() const;
    float MoveFinishStopSpeed() const;

    bool isBrake() const;            // the vehicle's brake flag
    float CurrentVeloSpeed() const;  // the rear wheel's x velocity
    float CurrentSpeedKMh() const;   // the vehicle's

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<CoreMX> _core;
    engine::Ref<engine::Text> SpeedText;  // may be absent
};

}  // namespace mx
