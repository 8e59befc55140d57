/*
 * Closes a share of the gap between each IK target and the current pose every frame, so a change
 * of state becomes a smooth movement without a timer. LateUpdate reads CurrentState, IdleStand and
 * IdleStandLegPosFactor as other components left them, and targets that are not set are skipped.
 */
#include "src/riding/abilities/IKLeanController.h"

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"

namespace mx {

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void MoveTowards(const engine::Ref<Transform>& target, const Vector3& position, float t) {
    if (Transform* tr = target.Get()) tr->set_localPosition(engine::VectorMath::Lerp(tr->localPosition(), position, t));
}

void MoveTowards(const engine::Ref<Transform>& target, const Vector3& position, const Quaternion& rotation, float t) {
    Transform* tr = target.Get();
    if (tr == nullptr) return;
    tr->set_localPosition(engine::VectorMath::Lerp(tr->localPosition(), position, t));
    tr->set_localRotation(engine::QuaternionMath::Lerp(tr->localRotation(), rotation, t));
}

}  // namespace

const IKLeanState& IKLeanController::PoseOf(LeanStates state) const {
    // Static because a reference to it is returned; a state outside the three gets zero positions
    // and identity rotations.
    static const IKLeanState empty;
    switch (state) {
        case LeanStates::Forward:
            return Forward;
        case LeanStates::Back:
            return Back;
        case LeanStates::Idle:
            return Idle;
        default:
            return empty;
    }
}

void IKLeanController::LateUpdate() {
    const IKLeanState& pose = PoseOf(CurrentState);
    const float t = LeanIKSmooth;
    MoveTowards(IKLElbow, pose.LElbowPos, t);
    MoveTowards(IKRElbow, pose.RElbowPos, t);
    // While the bike stands, the knee hints stay where they are.
    if (!IdleStand) {
        MoveTowards(IKLKnee, pose.LKneePos, t);
        MoveTowards(IKRKnee, pose.RKneePos, t);
    }
    MoveTowards(IKLHand, pose.LHandPos, pose.LHandRot, t);
    MoveTowards(IKRHand, pose.RHandPos, pose.RHandRot, t);

    const float k = IdleStandLegPosFactor;
    const float dt = engine::Time::deltaTime();
    float s = LeanIKSmooth;
    // Once the standing factor passes 0.1 the feet move at a rate per second: at 0.02 a frame the
    // share is 0.1 going down and 0.16 coming up, instead of the fixed 0.2.
    if (k > 0.1f) s = (IdleStand ? FootsSmoothStand : FootsSmoothUp) * dt;
    MoveTowards(IKLFoot, engine::VectorMath::Lerp(pose.LFootPos, Stand.LFootPos, k),
                engine::QuaternionMath::Lerp(pose.LFootRot, Stand.LFootRot, k), s);
    MoveTowards(IKRFoot, engine::VectorMath::Lerp(pose.RFootPos, Stand.RFootPos, k),
                engine::QuaternionMath::Lerp(pose.RFootRot, Stand.RFootRot, k), s);

    // Compared before prevLeanState is stored, so during the event a listener still finds the old
    // state there.
    if (CurrentState != prevLeanState) StateChanged.Invoke(CurrentState);
    prevLeanState = CurrentState;
}

}  // namespace mx
