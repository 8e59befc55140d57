/*
 * Gives fixed numbers to the IK goals, their hints and the humanoid bones.
 */
#pragma once

namespace engine {

// The bones an animator's IK goals act on.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
// Numbered in step with the goals: LeftKnee and LeftFoot are both 0.
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    // Skips 19 and 20, so the values are not contiguous.
    LeftEye = 21,
    RightEye = 22,
    UpperChest = 54,
    LastBone = 55
};

}  // namespace engine
