#pragma once
// The rider's key poses, as Euler angles in degrees on the bones (by bone name); a bone left out is
// at rest. Every animated trick gets its own pose: its slot sets the arms and its tier the legs,
// each step far enough apart to read at a glance, so no two tricks look alike.
#include <array>
#include <map>
#include <string>

namespace tools::animclips {

using Euler = std::array<float, 3>;
using Pose = std::map<std::string, Euler>;

class RiderPoses {
public:
    static constexpr int TrickCount = 64;  // eight slots in each of eight tiers
    static constexpr int StartPoses = 8;
    static constexpr int FinishPoses = 5;  // 0..2 after a win, 3..4 after a loss
    static constexpr int Variants = 2;     // scrubs, whips and 360s each have two

    static Pose Trick(int index);
    // The 360's pose at a fraction 0..1 of its spin.
    static Pose Spin360(int variant, float fraction);
    static Pose Start(int index);
    static Pose Finish(int index);
    // Standing with a foot down; lean -1 back, 0 upright, 1 forward.
    static Pose IdleStand(float lean);
    static Pose Scrub(int variant);
    static Pose Whip(int variant);
};

}  // namespace tools::animclips
