/*
 * Computes every pose from a few linear formulas on an index, variant or lean, so neighbouring
 * numbers give related but distinct poses. Each method fills a fresh map with just the bones it
 * moves, and RiderAnimator turns the result into clips. Indexes are not checked here; callers keep
 * them within the counts declared in the header.
 */
#include "tools/animclips/src/RiderPoses.h"

namespace tools::animclips {

// Index 13, for example, is slot 5 in tier 1: the left upper arm gets 25 + 15 * 5 = 100 degrees
// and the left thigh 15 + 12 = 27 about the last axis.
Pose RiderPoses::Trick(int index) {
    const float s = static_cast<float>(index % 8);  // slot: the arms
    const float t = static_cast<float>(index / 8);  // tier: the legs
    Pose p;
    p["UpperArm_L"] = {0.0f, 0.0f, 25.0f + 15.0f * s};
    p["LowerArm_L"] = {0.0f, 0.0f, -20.0f - 5.0f * s};
    // Multiplying by 3 reorders the eight slots as 0, 3, 6, 1, 4, 7, 2, 5 without repeating one,
    // so the right arm does not simply follow the left.
    p["UpperArm_R"] = {15.0f, 0.0f, 20.0f + 10.0f * static_cast<float>((index * 3) % 8)};
    p["Thigh_L"] = {10.0f + 5.0f * t, 0.0f, 15.0f + 12.0f * t};
    p["Shin_L"] = {0.0f, 0.0f, -10.0f - 6.0f * t};
    p["Thigh_R"] = {-10.0f - 5.0f * t, 0.0f, -10.0f - 8.0f * t};
    p["Torso"] = {0.0f, 0.0f, -8.0f + 3.0f * s - 2.0f * t};
    p["Head"] = {0.0f, 0.0f, -5.0f + 5.0f * static_cast<float>((index + index / 8) % 3)};
    p["Pelvis"] = {0.0f, 4.0f * t, 0.0f};
    return p;
}

Pose RiderPoses::Spin360(int variant, float fraction) {
    Pose p;
    // Only the pelvis depends on the fraction; the rest of the body holds its shape through the
    // turn.
    p["Pelvis"] = {0.0f, 360.0f * fraction, 0.0f};
    if (variant == 1) {  // the tabletop: body flat over the bike
        p["Torso"] = {0.0f, 0.0f, -30.0f};
        p["Thigh_L"] = {30.0f, 0.0f, 20.0f};
        p["Thigh_R"] = {-30.0f, 0.0f, 20.0f};
    } else {
        p["Torso"] = {0.0f, 0.0f, 10.0f};
    }
    return p;
}

Pose RiderPoses::Start(int index) {
    const float k = static_cast<float>(index);
    Pose p;
    p["Thigh_L"] = {20.0f + 4.0f * k, 0.0f, -10.0f};  // the left foot down at the line
    p["Head"] = {0.0f, -12.0f + 4.0f * k, -6.0f + 2.0f * static_cast<float>(index % 3)};
    p["UpperArm_R"] = {0.0f, 0.0f, -10.0f + 12.0f * k};
    p["Torso"] = {0.0f, 0.0f, -5.0f + 2.0f * static_cast<float>(index % 4)};
    return p;
}

Pose RiderPoses::Finish(int index) {
    Pose p;
    if (index < 3) {  // a win: arms up
        const float k = static_cast<float>(index);
        p["UpperArm_L"] = {0.0f, 0.0f, 150.0f - 20.0f * k};
        p["UpperArm_R"] = {0.0f, 0.0f, 150.0f - 45.0f * k};
        p["LowerArm_L"] = {0.0f, 0.0f, 10.0f * k};
        p["Head"] = {0.0f, 0.0f, 15.0f};
        p["Torso"] = {0.0f, 0.0f, 5.0f + 5.0f * k};
    } else {  // a loss: head and shoulders down
        // Counting restarts at 0 for the losses, so index 3 has the deepest slump, with the head
        // at -30, and index 4 has it at -20.
        const float k = static_cast<float>(index - 3);
        p["Head"] = {0.0f, 0.0f, -30.0f + 10.0f * k};
        p["Torso"] = {0.0f, 0.0f, -25.0f + 10.0f * k};
        p["UpperArm_L"] = {0.0f, 0.0f, -30.0f};
        p["UpperArm_R"] = {0.0f, 0.0f, -30.0f + 20.0f * k};
    }
    return p;
}

// The leg angles ignore the lean, so blending between leans keeps the foot where it is. The head
// tilts against the torso by half as much: lean 1 gives -10 and 5.
Pose RiderPoses::IdleStand(float lean) {
    Pose p;
    p["Thigh_L"] = {35.0f, 0.0f, -15.0f};
    p["Shin_L"] = {0.0f, 0.0f, 10.0f};
    p["Torso"] = {0.0f, 0.0f, -10.0f * lean};
    p["Head"] = {0.0f, 0.0f, 5.0f * lean};
    return p;
}

Pose RiderPoses::Scrub(int variant) {
    const float k = static_cast<float>(variant);  // 1: the low scrub lays the bike further over
    Pose p;
    p["Pelvis"] = {35.0f + 20.0f * k, 0.0f, 0.0f};
    p["Torso"] = {-10.0f, 0.0f, -15.0f - 10.0f * k};
    p["Head"] = {-15.0f - 5.0f * k, 0.0f, 0.0f};
    return p;
}

Pose RiderPoses::Whip(int variant) {
    const float k = static_cast<float>(variant);  // 1: the flat whip turns further
    Pose p;
    p["Pelvis"] = {25.0f + 15.0f * k, 30.0f + 15.0f * k, 0.0f};
    // The torso turns against the pelvis, -20 to its 30, or -30 to 45 in the flat whip.
    p["Torso"] = {0.0f, -20.0f - 10.0f * k, 5.0f};
    p["Thigh_L"] = {0.0f, 0.0f, 15.0f + 10.0f * k};
    return p;
}

}  // namespace tools::animclips
