/*
 * Runs a small state machine over one decoded record. StartCurrentReplay only requests the start;
 * the next StateTick checks the record, fixes the start time and launches one coroutine per
 * recorded event. While playing, Evaluate turns elapsed time into a sample index and stores that
 * sample, and ViewTick moves the body to it and measures its speed. The end of the samples, the
 * race clock and an unusable record all lead to GhostFinished, after which Stop lets the physics
 * body coast using the measured average speed.
 */
#include "src/replays/ReplayPlayer.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collider.h"
#include "src/levels/LevelManager.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/GhostHipsController.h"
#include "src/riding/abilities/GhostScrubController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LookObjTarget.h"

namespace mx {

const Replay* ReplayPlayer::currentReplay() const {
    const auto& slots = currentReplayData.DecodedReplays;
    // The negative test must come before the cast, which would turn -1 into a huge index. The
    // returned pointer looks into currentReplayData, so it dies when that data is replaced.
    if (curentReplayIndex < 0 || static_cast<std::size_t>(curentReplayIndex) >= slots.size()) return nullptr;
    const auto& slot = slots[static_cast<std::size_t>(curentReplayIndex)];
    return slot ? &*slot : nullptr;
}

std::string ReplayPlayer::Unrideable(const Replay* replay) {
    if (replay == nullptr) return "no record at the slot";
    // Written as a negated comparison so that NaN fails too; isfinite then rejects infinity.
    // Evaluate divides by this time.
    if (!(replay->ReplayTime > 0.0f) || !std::isfinite(replay->ReplayTime)) {
        return "run time " + std::to_string(replay->ReplayTime);
    }
    // Evaluate reads all three lists with one index, so their lengths must match. Three empty
    // lists pass here and are caught there as too short to play.
    if (replay->BodyAngle.size() != replay->BikeBodyPosition.size() ||
        replay->PlayerHipsPosition.size() != replay->BikeBodyPosition.size()) {
        return "sample lists of different lengths";
    }
    return {};
}

void ReplayPlayer::Start() {
    GameTimerController* clock = GameTimerController::Instance();
    // The timer is remembered so that OnDestroy unsubscribes from the same object, without asking
    // the controller again.
    _timer = clock != nullptr ? clock->GameTimer() : nullptr;
    if (GameTimer* timer = _timer.Get()) timer->OnTimeUp.Add(this, &ReplayPlayer::GhostFinished);
}

void ReplayPlayer::OnDestroy() {
    if (GameTimer* timer = _timer.Get()) timer->OnTimeUp.Remove(this, &ReplayPlayer::GhostFinished);
}

void ReplayPlayer::StartCurrentReplay() {
    CurentPlayerState = ReplayPlayerState::StartPlay;
}

void ReplayPlayer::Update() {
    Tick(UpdateMethod::Update);
}

void ReplayPlayer::FixedUpdate() {
    Tick(UpdateMethod::FixedUpdate);
}

void ReplayPlayer::LateUpdate() {
    Tick(UpdateMethod::LateUpdate);
    // Outside Playing the hips are left alone, so a ragdoll or a coasting ghost is not pulled back
    // to the last sample.
    if (CurentPlayerState != ReplayPlayerState::Playing) return;
    if (GhostHipsController* hips = HipsController.Get())
        hips->ProcessHips({current_hips_pos.x, current_hips_pos.y, 0.0f});
}

void ReplayPlayer::Tick(UpdateMethod method) {
    // State goes before view: when both use the same update method, the body is placed from the
    // sample chosen in this very call.
    if (EvalReplayUpdateMethod == method) StateTick();
    if (ViewUpdateMethod == method) ViewTick();
}

void ReplayPlayer::StateTick() {
    switch (CurentPlayerState) {
        case ReplayPlayerState::StartPlay: {
            const Replay* replay = currentReplay();
            if (const std::string fault = Unrideable(replay); !fault.empty()) {
                // A broken record must not take the race down: the ghost is over before it starts.
                engine::Debug::LogError("Ghost: cannot ride the record of slot " + std::to_string(curentReplayIndex) +
                                        ": " + fault);
                GhostFinished();
                return;
            }
            CurentPlayerState = ReplayPlayerState::Playing;
            // The sample clock and the event waits below both begin in this tick, which keeps
            // recorded events in step with recorded positions.
            startedPlayedTime = engine::Time::time();
            if (GhostAnimationController* animation = AnimationController.Get()) {
                animation->SetCurerntTricksBlends(replay->CurrentScrubBT, replay->CurrentWhipBT, replay->Current360BT);
            }
            StartEventRoutines(*replay);
            break;
        }
        case ReplayPlayerState::Playing:
            currentPlayedTime = engine::Time::time() - startedPlayedTime;
            Evaluate();
            break;
        case ReplayPlayerState::StopPlay:
            Stop();
            break;
        case ReplayPlayerState::AwaitRespawn:
            // The clock keeps running through a crash and the start time is not shifted. A ghost
            // that crashes at 10 s and gets up at 12 s resumes at the 12 s sample.
            currentPlayedTime = engine::Time::time() - startedPlayedTime;
            break;
        case ReplayPlayerState::Respawn:
            currentPlayedTime = engine::Time::time() - startedPlayedTime;
            SwitchRagdoll(false);
            CurentPlayerState = ReplayPlayerState::Playing;
            break;
        case ReplayPlayerState::AwaitPlay:
        case ReplayPlayerState::Paused:
            break;
    }
}

void ReplayPlayer::Evaluate() {
    const Replay* replay = currentReplay();
    if (replay == nullptr) return;
    const std::size_t count = replay->BikeBodyPosition.size();
    // In floats, compared before the cast: a run time past the record's end never indexes past it.
    const float at = currentPlayedTime / replay->ReplayTime * static_cast<float>(count);
    // The count test comes first because count - 1 would wrap around for an empty list. The
    // negated comparison also ends the run on NaN.
    if (count < 2 || !(at < static_cast<float>(count - 1))) {
        GhostFinished();
        return;
    }
    index = static_cast<int>(std::max(at, 0.0f));
    const auto i = static_cast<std::size_t>(index);
    current_body_pos = {replay->BikeBodyPosition[i].x, replay->BikeBodyPosition[i].y, 0.0f};
    current_body_eulers = {0.0f, 0.0f, replay->BodyAngle[i]};
    current_hips_pos = {replay->PlayerHipsPosition[i].x, replay->PlayerHipsPosition[i].y};
}

void ReplayPlayer::ViewTick() {
    if (CurentPlayerState != ReplayPlayerState::Playing) return;
    engine::Transform* body = BodyToPlay.Get();
    if (body == nullptr) return;
    const engine::Transform* parent = body->parent();
    // The record holds only x and y, so depth comes from the parent, or from the body itself when
    // it has none.
    const engine::Vector3 position{current_body_pos.x, current_body_pos.y,
                                   parent != nullptr ? parent->position().z : body->position().z};
    body->set_position(position);
    const float dt = engine::Time::deltaTime();
    _lastDisplacement = position - prev_position;
    // A zero frame time, as when time is stopped, gives zero velocity instead of a division by
    // zero.
    currentVeclocity = dt > 0.0f ? _lastDisplacement / dt : engine::Vector3(0.0f);
    velocityBufer[static_cast<std::size_t>(current_buffer_index)] = currentVeclocity;
    // The buffer is a ring: after slot 9 comes slot 0, so the oldest of the ten velocities is
    // overwritten.
    current_buffer_index = (current_buffer_index + 1) % SpeedSamples;
    prev_position = position;
    engine::Vector3 mean{0.0f};
    for (const engine::Vector3& v : velocityBufer) mean += v;
    mean /= static_cast<float>(SpeedSamples);
    // The difference must be taken before the next line overwrites the previous average. Only x is
    // kept, the axis along which Stop pushes the body.
    _currentAverageSpeedDelta = mean.x - _prevAverageSpeed;
    currentAverageSpeed = _prevAverageSpeed = mean.x;
    body->set_eulerAngles(current_body_eulers);
}

// Called on every state tick in StopPlay. Each call keeps 70% of the linear speed, so 10 becomes
// 7, then 4.9, and takes 40 times the frame time off the spin, 0.8 for a 0.02 s frame.
void ReplayPlayer::Stop() {
    engine::Rigidbody* body = SourceBody.Get();
    if (body == nullptr) return;
    body->set_velocity(engine::VectorMath::ClampMagnitude(body->velocity(), 0.7f * glm::length(body->velocity())));
    // The angular slow-down must not turn into a negative length, which would flip the spin.
    const float spin = std::max(0.0f, glm::length(body->angularVelocity()) - 40.0f * engine::Time::deltaTime());
    body->set_angularVelocity(engine::VectorMath::ClampMagnitude(body->angularVelocity(), spin));
    // The push happens once and replaces the velocity damped above. Because it comes last, the
    // first tick leaves it whole and damping starts on the next one.
    if (!stopped) {
        stopped = true;
        body->set_velocity(engine::VectorMath::right() * (12.0f * currentAverageSpeed));
    }
}

void ReplayPlayer::GhostFinished() {
    CurentPlayerState = ReplayPlayerState::StopPlay;
    // Cancels every event still waiting. A pending Crash would otherwise set AwaitRespawn or
    // Respawn later and bring the finished ghost back to Playing.
    StopAllCoroutines();
    if (_accelFromReplay) {
        // A stopped press routine would leave the ghost's engine on full throttle.
        _accelFromReplay = false;
        Accelleration.Invoke(false);
    }
    if (engine::Rigidbody* body = SourceBody.Get(); body != nullptr && body->isKinematic()) {
        // A body that followed the record must come under physics to coast after its push.
        for (engine::Collider* collider : body->GetComponents<engine::Collider>()) collider->set_enabled(true);
        body->set_isKinematic(false);
    }
    engine::Debug::Log("GhostFinished");
    LevelManager* level = LevelManager::Instance();
    if (LevelScenarioDefault* scenario = level != nullptr ? level->LevelScenario() : nullptr) {
        scenario->GhostFinished(gameObject());
    }
}

// Every wait counts from this call, so it must run once per start, at the moment the sample clock
// is set. The lambdas copy the values they need because they run long after the loop, and look up
// their target only then, so a missing one is skipped.
void ReplayPlayer::StartEventRoutines(const Replay& replay) {
    for (const FloatEvent& e : replay.WhipScrubSwitch) {
        const float value = e.Value;
        StartCoroutine(AfterEvent(e.EventTime, [this, value] {
            if (GhostAnimationController* animation = AnimationController.Get()) animation->SwitchWhipScrub(value);
        }));
    }
    for (const FloatEvent& e : replay.ScrubEvents) {
        const float value = e.Value;
        StartCoroutine(AfterEvent(e.EventTime, [this, value] {
            if (GhostScrubController* scrub = ScrubController.Get()) scrub->GhostScrubTarget = value;
        }));
    }
    for (const TrickEvent& e : replay.TricksEvents) {
        StartCoroutine(AfterEvent(e.EventTime, [this, e] {
            if (GhostAnimationController* animation = AnimationController.Get()) {
                animation->SetPendingTrick(e.Trick, e.HoldedTime);
            }
            engine::Debug::Log("trick_event_setted");
        }));
    }
    for (const LeanEvent& e : replay.LeanEvents) {
        const LeanStates state = e.State;
        StartCoroutine(AfterEvent(e.EventTime, [this, state] {
            // The type needs its namespace here because the member of the same name hides it
            // inside the class.
            if (mx::IKLeanController* lean = IKLeanController.Get()) lean->CurrentState = state;
        }));
    }
    for (const HeadLookStateEvent& e : replay.HeadLookStateEvents) {
        const HeadLookState state = e.State;
        StartCoroutine(AfterEvent(e.EventTime, [this, state] {
            if (mx::LookObjTarget* look = LookObjTarget.Get()) look->SetLookState(state);
        }));
    }
    for (const FloatEvent& e : replay.CrashEvents) StartCoroutine(Crash(e.EventTime));
    for (const HoldedEvent& e : replay.AccellerationEvents) StartCoroutine(Accelerate(e));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
engine::Routine ReplayPlayer::AfterEvent(float eventTime, std::function<void()> action) {
    co_await engine::WaitForSeconds(eventTime);
    action();
}

engine::Routine ReplayPlayer::Crash(float eventTime) {
    co_await engine::WaitForSeconds(eventTime);
    engine::Debug::Log("crash");
    CurentPlayerState = ReplayPlayerState::AwaitRespawn;
    SwitchRagdoll(true);
    co_await engine::WaitForSeconds(CrashSeconds);
    // Only the state changes here; the next StateTick turns the ragdoll off. A crash recorded at
    // 12.5 s therefore ends at about 14.5 s.
    CurentPlayerState = ReplayPlayerState::Respawn;
}

engine::Routine ReplayPlayer::Accelerate(HoldedEvent press) {
    co_await engine::WaitForSeconds(press.EventTime);
    // Set before the event so that a listener asking AccellPressed sees the new value.
    // GhostFinished also reads it to know whether a press is still open and needs its release.
    _accelFromReplay = true;
    Accelleration.Invoke(true);
    co_await engine::WaitForSeconds(press.HoldedTime);
    _accelFromReplay = false;
    Accelleration.Invoke(false);
}

void ReplayPlayer::SwitchRagdoll(bool toRagdoll) {
    ragdoll = toRagdoll;
    if (GhostHipsController* hips = HipsController.Get()) hips->set_enabled(!toRagdoll);
    GhostAnimationController* animation = AnimationController.Get();
    if (engine::Animator* animator = animation != nullptr ? animation->Animator.Get() : nullptr) {
        // Clears a trick trigger not yet consumed, so that the trick does not start when the
        // animator comes back on.
        animator->ResetTrigger("DoTrick");
        animator->Play("Idle");
        animator->set_enabled(!toRagdoll);
    }
    engine::Transform* root = ragdolls_root.Get();
    if (root == nullptr) return;
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // The body must leave kinematic mode before it is given velocity and torque. When getting
        // up, it goes kinematic again and the rest of the loop is skipped.
        body->set_isKinematic(!toRagdoll);
        if (!toRagdoll) continue;
        // Carries on the ghost's motion from its last view step: a displacement of 0.3 in x gives
        // a speed of 3 to the right, and a negative one throws it left.
        body->set_velocity(engine::VectorMath::right() * (_lastDisplacement.x * 10.0f));
        body->set_maxDepenetrationVelocity(0.1f);
        body->AddTorque(static_cast<float>(engine::Random::Range(500, 2000)),
                        static_cast<float>(engine::Random::Range(500, 2000)),
                        static_cast<float>(engine::Random::Range(500, 2000)));
    }
    for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>(true)) {
        collider->set_enabled(toRagdoll);
    }
}

}  // namespace mx
