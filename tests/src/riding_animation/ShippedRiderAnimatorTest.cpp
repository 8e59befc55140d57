// The rider's animator controller as the build ships it in the resources: its bones are the spawned
// rider's, and every trick, start and finish pose looks different from the others of its kind.
#include <algorithm>
#include <map>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "src/riding/animation/RiderAnimatorAsset.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx::animtest {
namespace {

using Pose = std::map<std::string, engine::Quaternion>;

Pose PoseAt(const engine::AnimationClip& clip, float normalizedTime) {
    Pose pose;
    for (const engine::BoneCurve& curve : clip.curves()) {
        const engine::BonePoseSample s = curve.Sample(normalizedTime * clip.length());
        if (s.localRotation) pose[curve.path] = *s.localRotation;
    }
    return pose;
}

// The largest angle (degrees) by which one bone differs between the two poses.
float Difference(const Pose& a, const Pose& b) {
    float most = 0.0f;
    for (const auto& [path, q] : a) {
        const auto it = b.find(path);
        const engine::Quaternion other = it == b.end() ? engine::Quaternion(1, 0, 0, 0) : it->second;
        most = std::max(most, glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(q, other))))));
    }
    return most;
}

TEST_F(AnimationTest, TheShippedClipsPoseTheRidersOwnBones) {
    auto controller = RiderAnimatorAsset::Load(RiderAnimatorAsset::Rider1975);
    ASSERT_NE(controller, nullptr) << LogText();
    CoreMX* core = SpawnInAir();
    ASSERT_NE(core, nullptr);
    engine::Transform* ragdoll = core->transform()->root()->Find("Bike/Rider/PhysicsHips/Ragdoll");
    ASSERT_NE(ragdoll, nullptr);
    for (const auto& clip : controller->animationClips()) {
        for (const engine::BoneCurve& curve : clip->curves())
            EXPECT_NE(ragdoll->Find(curve.path), nullptr) << clip->name() << ": " << curve.path;
    }
    EXPECT_EQ(RiderAnimatorAsset::Load(RiderAnimatorAsset::Rider1975), controller) << "parsed once, shared";
}

TEST_F(AnimationTest, EveryTrickStartAndFinishPoseIsVisiblyItsOwn) {
    auto controller = RiderAnimatorAsset::Load(RiderAnimatorAsset::Rider1975);
    ASSERT_NE(controller, nullptr) << LogText();
    struct Family {
        std::string prefix;
        int count;
        float at;  // normalized time of the full pose
    };
    for (const Family& f : {Family{"Trick_", 64, 0.5f}, Family{"Start_", 8, 0.3f}, Family{"Finish_", 5, 0.9f},
                            Family{"Trick360_", 2, 0.5f}, Family{"ScrubIn_", 2, 0.5f}, Family{"WhipIn_", 2, 0.5f}}) {
        std::vector<Pose> poses;
        for (int i = 0; i < f.count; ++i) {
            auto clip = controller->FindClip(f.prefix + std::to_string(i));
            ASSERT_NE(clip, nullptr) << f.prefix << i;
            poses.push_back(PoseAt(*clip, f.at));
        }
        for (int i = 0; i < f.count; ++i)
            for (int j = i + 1; j < f.count; ++j)
                EXPECT_GE(Difference(poses[i], poses[j]), 10.0f) << f.prefix << i << " and " << j;
    }
    // And every held trick pose is away from riding.
    const Pose idle = PoseAt(*controller->FindClip("Idle"), 0.5f);
    for (int i = 0; i < 64; ++i)
        EXPECT_GE(Difference(PoseAt(*controller->FindClip("Trick_" + std::to_string(i)), 0.5f), idle), 20.0f) << i;
}

}  // namespace
}  // namespace mx::animtest
