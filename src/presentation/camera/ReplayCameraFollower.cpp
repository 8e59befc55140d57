/*
 * Moves a camera rig after one of several targets, with smoothing split between the rig and its
 * camera. Three engine callbacks lead to the same FollowStep, and `updateMethod` lets one of them
 * through, so the rig advances once per chosen tick. SetRandomValues changes the goals while
 * FollowStep closes in on them.
 */
#include "src/presentation/camera/ReplayCameraFollower.h"

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Waits.h"

namespace mx {

void ReplayCameraFollower::Start() {
    if (const engine::Transform* camera = Camera.Get()) offset = camera->localPosition();
}

void ReplayCameraFollower::Update() {
    if (updateMethod == UpdateMethod::Update) FollowStep(engine::Time::deltaTime());
    // Eases in real time whichever update method is chosen, so slow motion does not delay its own
    // end. From 0.3, a frame of 0.1 real seconds gives 0.3 + 0.7 * 0.03 = 0.321.
    engine::Time::set_timeScale(
        engine::Mathf::Lerp(engine::Time::timeScale(), 1.0f, 0.3f * engine::Time::unscaledDeltaTime()));
}

void ReplayCameraFollower::FixedUpdate() {
    if (updateMethod == UpdateMethod::FixedUpdate) FollowStep(engine::Time::fixedDeltaTime());
}

void ReplayCameraFollower::LateUpdate() {
    if (updateMethod == UpdateMethod::LateUpdate) FollowStep(engine::Time::deltaTime());
}

void ReplayCameraFollower::FollowStep(float dt) {
    currentLookAngle = engine::Mathf::LerpAngle(currentLookAngle, TargetLookAngle, SmoothRotation * dt);
    currentLookHeight = engine::Mathf::Lerp(currentLookHeight, TargetLookHeight, SmoothPosition * dt);
    // An index outside the list counts as no target: the rig then still turns and rises but stays
    // in place.
    const engine::Transform* target = CurrentTarget >= 0 && CurrentTarget < static_cast<int>(Targets.size())
                                          ? Targets[static_cast<std::size_t>(CurrentTarget)].Get()
                                          : nullptr;
    engine::Transform* rig = transform();
    if (target != nullptr)
        rig->set_position(engine::VectorMath::Lerp(rig->position(), target->position(), SmoothPosition * dt));
    rig->set_eulerAngles({0.0f, currentLookAngle, 0.0f});
    engine::Transform* camera = Camera.Get();
    if (camera == nullptr) return;
    // Placed after the rig has moved and turned, since the look direction below needs the camera's
    // final world position.
    camera->set_localPosition(offset + engine::Vector3(0.0f, currentLookHeight, 0.0f));
    // With both at one point there is no direction to look in.
    if (target == nullptr || target->position() == camera->position()) return;
    const engine::Quaternion toward = engine::QuaternionMath::LookRotation(target->position() - camera->position());
    camera->set_rotation(engine::QuaternionMath::RotateTowards(camera->rotation(), toward, CameraSmoothLookat * dt));
}

int ReplayCameraFollower::OtherTarget(int current, int count) {
    if (count < 2) return count == 1 ? 0 : current;
    if (current < 0 || current >= count) return engine::Random::Range(0, count);
    // Draws from one fewer and steps over the current index: with 4 targets and current 1, draws
    // 0, 1, 2 become 0, 2, 3.
    const int drawn = engine::Random::Range(0, count - 1);
    return drawn >= current ? drawn + 1 : drawn;
}

engine::Routine ReplayCameraFollower::SetRandomValues() {
    for (;;) {
        // Real seconds, so the slow motion set below does not stretch the wait.
        co_await engine::WaitForSecondsRealtime(static_cast<float>(engine::Random::Range(5, 10)));
        TargetLookAngle = static_cast<float>(engine::Random::Range(-80, 40));
        TargetLookHeight = static_cast<float>(engine::Random::Range(-2, 2));
        CurrentTarget = OtherTarget(CurrentTarget, static_cast<int>(Targets.size()));
        engine::Time::set_timeScale(0.3f);
    }
}

}  // namespace mx
