#pragma once
// The root component of a ghost: a recorded run ridden again beside the player. It places the ghost's
// body from the sample of the current race time, hands the recorded events to the ghost's view at their
// recorded times, drops the ghost into its ragdoll for two seconds at each recorded crash and tells the
// race scenario when the run is over. A record it cannot ride (missing, no run time, sample lists of
// different lengths) is a logged error and a ghost that finishes at once.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "src/replays/ReplayData.h"

namespace mx {

class GameTimer;
class LookObjTarget;
class IKLeanController;
class GhostAnimationController;
class GhostScrubController;
class GhostHipsController;

class ReplayPlayer : public engine::MonoBehaviour {
public:
    enum class ReplayPlayerState {
        AwaitPlay = 0,
        StartPlay = 1,
        Playing = 2,
        Paused = 3,
        StopPlay = 4,
        AwaitRespawn = 5,
        Respawn = 6
    };
    enum class UpdateMethod { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    ReplayPlayer() = default;
    ReplayPlayer(const ReplayPlayer&) = default;

    static constexpr float CrashSeconds = 2.0f;
    static constexpr int SpeedSamples = 10;

    ReplayData currentReplayData;
    int curentReplayIndex = 0;
    ReplayPlayerState CurentPlayerState = ReplayPlayerState::AwaitPlay;
    UpdateMethod EvalReplayUpdateMethod = UpdateMethod::Update;
    UpdateMethod ViewUpdateMethod = UpdateMethod::Update;
    float startedPlayedTime = 0.0f;
    float currentPlayedTime = 0.0f;
    int index = 0;
    engine::Vector3 current_body_pos{0.0f};
    engine::Vector3 current_body_eulers{0.0f};
    engine::Vector2 current_hips_pos{0.0f};
    std::array<engine::Vector3, SpeedSamples> velocityBufer{};
    int current_buffer_index = 0;
    engine::Vector3 currentVeclocity{0.0f};
    engine::Vector3 prev_position{0.0f};
    float currentAverageSpeed = 0.0f;
    float _prevAverageSpeed = 0.0f;
    float _currentAverageSpeedDelta = 0.0f;
    engine::Event<bool> Accelleration;
    bool _accelFromReplay = false;
    bool stopped = false;
    bool HasRespawn = false;
    bool ragdoll = false;  // the ghost lies as a ragdoll after a recorded crash

    engine::Ref<engine::Transform> BodyToPlay;
    engine::Ref<engine::Rigidbody> SourceBody;
    engine::Ref<engine::Transform> ragdolls_root;
    engine::Ref<mx::LookObjTarget> LookObjTarget;
    engine::Ref<mx::IKLeanController> IKLeanController;
    engine::Ref<mx::GhostAnimationController> AnimationController;
    engine::Ref<mx::GhostScrubController> ScrubController;
    engine::Ref<mx::GhostHipsController> HipsController;

    // The record being ridden; null when the ghost data has none at the slot.
    const Replay* currentReplay() const;
    bool AccellPressed() const { return _accelFromReplay; }
    // Why the record cannot be ridden; empty when it can.
    static std::string Unrideable(const Replay* replay);

    void StartCurrentReplay();
    void GhostFinished();

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Tick(UpdateMethod method);
    void StateTick();
    void ViewTick();
    void Evaluate();
    void Stop();
    void SwitchRagdoll(bool toRagdoll);
    void StartEventRoutines(const Replay& replay);
    engine::Routine AfterEvent(float eventTime, std::function<void()> action);
    engine::Routine Crash(float eventTime);
    engine::Routine Accelerate(HoldedEvent press);

    engine::Ref<GameTimer> _timer;
    engine::Vector3 _lastDisplacement{0.0f};
};

}  // namespace mx
