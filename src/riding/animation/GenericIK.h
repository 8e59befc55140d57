#pragma once
// An analytic two-bone solver: after each frame it bends the middle joint about its local z (the
// side-on plane) so that the chain Root-Mid-End reaches EndIK, and turns the root towards the goal
// with MidIK as its up. A chain with a zero-length bone, or a goal at the root, has no angle from the
// triangle: it is treated as straight, or folded, and nothing not finite is ever written.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class GenericIK : public engine::MonoBehaviour {
public:
    struct Angles {
        float mid = 0.0f;   // the middle joint's local z angle, degrees: 0 straight, 180 folded
        float root = 0.0f;  // e: the root's extra turn about its z, degrees
    };
    // Bone lengths a (root-mid) and b (mid-end), goal distance d from the root.
    static Angles Solve(float a, float b, float d);

    GenericIK() = default;
    GenericIK(const GenericIK&) = default;

    void LateUpdate() override;

    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Transform> Mid;
    engine::Ref<engine::Transform> End;
    engine::Ref<engine::Transform> EndIK;
    engine::Ref<engine::Transform> MidIK;
    engine::Quaternion RootToMidQuat{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion RootToEndQuat{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace mx
