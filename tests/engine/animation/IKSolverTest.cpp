// IK solvers reach reachable goals and never produce NaN on degenerate input.
#include "engine/animation/FabrikSolver.h"
#include "engine/animation/IKMath.h"
#include "engine/animation/LookAtIKSolver.h"
#include "engine/animation/TwoBoneIKSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Feeds small bone chains to the two-bone, look-at and FABRIK solvers and checks the poses they
// leave behind. The solvers edit the chain they are given, so tests that need the starting pose
// copy it or save a value first. Reachable goals are checked for distance and bone length, while
// degenerate ones are checked for finite numbers or a refusal. Arm supplies the usual three-bone
// chain and Finite does the check on whole poses.
std::vector<IKBonePose> Arm() {
    // Shoulder at origin, elbow 1 along +x, hand 1 further, slightly bent so the plane is known.
    return {{glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0)},
            {glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0)},
            {glm::vec3(2, 0.0f, 0.1f), glm::quat(1, 0, 0, 0)}};
}

// Looks at rotations as well as positions, because a bad normalisation can spoil a quaternion
// while the positions still look fine.
bool Finite(const std::vector<IKBonePose>& c) {
    for (const auto& b : c) {
        if (!IKMath::IsFinite(b.position) || !IKMath::IsFinite(b.rotation)) return false;
    }
    return true;
}

TEST(TwoBoneIKSolver, ReachesReachableGoalsKeepingBoneLengths) {
    // The upper bone is 1 long and the lower about 1.005, so the chain reaches about 2.005. The
    // goals lie about 1.44, 1.16 and 1.52 from the root, all within that.
    for (const glm::vec3& goal :
         {glm::vec3(1.2f, 0.8f, 0), glm::vec3(0.3f, -1.0f, 0.5f), glm::vec3(-1.5f, 0.2f, 0.1f)}) {
        auto chain = Arm();
        TwoBoneIKSolver::Goal g;
        g.position = goal;
        TwoBoneIKSolver::Solve(chain, g);
        EXPECT_NEAR(glm::distance(chain[2].position, goal), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(chain[0].position, chain[1].position), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(chain[1].position, chain[2].position), glm::length(glm::vec3(1, 0, 0.1f)), 1e-4f);
    }
}

TEST(TwoBoneIKSolver, OutOfReachStretchesTowardsTheGoal) {
    auto chain = Arm();
    TwoBoneIKSolver::Goal g;
    g.position = glm::vec3(0, 10, 0);
    TwoBoneIKSolver::Solve(chain, g);
    // The goal is 10 away and the reach only about 2, so direction is tested instead of distance.
    // A y above 0.999 means within about 2.6 degrees of straight up.
    EXPECT_GT(glm::normalize(chain[2].position).y, 0.999f);
    EXPECT_TRUE(Finite(chain));
}

TEST(TwoBoneIKSolver, BendGoalChoosesTheKneeSide) {
    for (float side : {1.0f, -1.0f}) {
        auto chain = Arm();
        TwoBoneIKSolver::Goal g;
        g.position = glm::vec3(1.5f, 0, 0);
        // The bend goal sits beside the middle of the root-to-goal line, 2 units off in z. With
        // the goal 1.5 away the elbow stands about 0.67 off that line, so 0.3 on the chosen side
        // leaves room.
        g.bendGoal = glm::vec3(0.75f, 0, side * 2.0f);
        TwoBoneIKSolver::Solve(chain, g);
        EXPECT_GT(chain[1].position.z * side, 0.3f);
        EXPECT_NEAR(glm::distance(chain[2].position, g.position), 0.0f, 1e-3f);
    }
}

TEST(TwoBoneIKSolver, HalfWeightMovesHalfWayAndRotationWeightTurnsTheEnd) {
    auto chain = Arm();
    const glm::vec3 start = chain[2].position;
    TwoBoneIKSolver::Goal g;
    g.position = glm::vec3(1.0f, 1.0f, 0.05f);
    g.positionWeight = 0.5f;
    g.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    g.rotationWeight = 1.0f;
    TwoBoneIKSolver::Solve(chain, g);
    // The hand should land on the midpoint of its start and the goal, here (1.5, 0.5, 0.075),
    // which is about 1.58 from the root and so reachable.
    EXPECT_NEAR(glm::distance(chain[2].position, glm::mix(start, g.position, 0.5f)), 0.0f, 1e-3f);
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_GT(std::fabs(glm::dot(chain[2].rotation, g.rotation)), 0.9999f);
}

TEST(TwoBoneIKSolver, DegenerateInputStaysFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<IKBonePose> chain;
        glm::vec3 goal;
    };
    const std::vector<Case> cases = {
        {"zero-length bones", {{glm::vec3(0)}, {glm::vec3(0)}, {glm::vec3(0)}}, glm::vec3(1, 0, 0)},
        {"goal at the root", Arm(), glm::vec3(0, 0, 0)},
        {"straight chain, goal ahead",
         {{glm::vec3(0)}, {glm::vec3(1, 0, 0)}, {glm::vec3(2, 0, 0)}},
         glm::vec3(1, 0, 0)},
        {"NaN goal", Arm(), glm::vec3(nan, 0, 0)},
        {"NaN bone", {{glm::vec3(0)}, {glm::vec3(nan, 0, 0)}, {glm::vec3(2, 0, 0)}}, glm::vec3(1, 0, 0)},
    };
    for (const auto& c : cases) {
        // Solve works on a copy, because the untouched input is examined again below.
        auto chain = c.chain;
        TwoBoneIKSolver::Goal g;
        g.position = c.goal;
        g.bendGoal = glm::vec3(0, 0, 0);  // also degenerate: at the root
        TwoBoneIKSolver::Solve(chain, g);
        bool inputFinite = true;
        // Only the bones count here, not the goal. The NaN goal case therefore still has to give a
        // finite pose, while the NaN bone case only has to return from Solve.
        for (const auto& b : c.chain) inputFinite = inputFinite && IKMath::IsFinite(b.position);
        if (inputFinite) {
            EXPECT_TRUE(Finite(chain)) << c.what;
        }
    }
}

TEST(LookAtIKSolver, FullWeightPointsTheHeadAtTheTargetAndSpreadsOverTheSpine) {
    std::vector<IKBonePose> chain = {{glm::vec3(0, 0, 0)}, {glm::vec3(0, 0.5f, 0)}, {glm::vec3(0, 1.0f, 0)}};
    std::vector<IKBonePose> eyes = {{glm::vec3(0.05f, 1.1f, 0.1f)}};
    LookAtIKSolver::Settings s;
    s.target = glm::vec3(5, 1, 0);
    s.weight = 1.0f;
    s.bodyWeight = 0.5f;
    s.headWeight = 1.0f;
    s.eyesWeight = 1.0f;
    s.clampWeight = s.clampWeightHead = s.clampWeightEyes = 0.0f;
    LookAtIKSolver::Solve(chain, eyes, s);
    const glm::vec3 fwd = chain[2].rotation * glm::vec3(0, 0, 1);
    // The target is at the head's own height, so the head must turn 90 degrees from its +z forward
    // axis to +x.
    const glm::vec3 want = glm::normalize(s.target - chain[2].position);
    EXPECT_GT(glm::dot(fwd, want), 0.999f);
    // The angle is in radians, so the root bone must take at least about 3 degrees.
    EXPECT_GT(glm::angle(chain[0].rotation), 0.05f) << "the spine takes part of the turn";
    // The direction is taken from the eye's solved position, since turning the bones below may
    // have carried the eye along.
    EXPECT_GT(glm::dot(eyes[0].rotation * glm::vec3(0, 0, 1), glm::normalize(s.target - eyes[0].position)), 0.999f);
}

TEST(LookAtIKSolver, ClampAndZeroWeightLimitTheTurn) {
    std::vector<IKBonePose> chain = {{glm::vec3(0, 1, 0)}};
    std::vector<IKBonePose> eyes;
    LookAtIKSolver::Settings s;
    s.target = glm::vec3(0, 1, -5);  // straight behind
    s.bodyWeight = 0.0f;
    s.clampWeightHead = 1.0f;
    // Each of the three runs starts from a fresh copy of the chain, so an earlier turn cannot add
    // to a later one.
    auto clamped = chain;
    LookAtIKSolver::Solve(clamped, eyes, s);
    EXPECT_NEAR(glm::angle(clamped[0].rotation), 0.0f, 1e-4f);
    s.clampWeightHead = 0.5f;  // at most 90 degrees
    auto half = chain;
    LookAtIKSolver::Solve(half, eyes, s);
    // The target is 180 degrees away, and a head clamp of 0.5 lets through half of that.
    EXPECT_NEAR(glm::degrees(glm::angle(half[0].rotation)), 90.0f, 0.5f);
    s.weight = 0.0f;
    auto none = chain;
    LookAtIKSolver::Solve(none, eyes, s);
    // Compared exactly: with zero weight the rotation must come back unchanged, not merely close.
    EXPECT_EQ(none[0].rotation, chain[0].rotation);
}

TEST(LookAtIKSolver, TargetOnTheHeadOrNaNStaysFinite) {
    // The first target coincides with the head, leaving no direction to look in. The second is
    // infinite, and normalising an infinite vector gives NaN.
    for (const glm::vec3& t : {glm::vec3(0, 1, 0), glm::vec3(std::numeric_limits<float>::infinity(), 0, 0)}) {
        std::vector<IKBonePose> chain = {{glm::vec3(0, 0.5f, 0)}, {glm::vec3(0, 1, 0)}};
        std::vector<IKBonePose> eyes = {{glm::vec3(0, 1.1f, 0.1f)}};
        LookAtIKSolver::Settings s;
        s.target = t;
        s.eyesWeight = 1.0f;
        LookAtIKSolver::Solve(chain, eyes, s);
        EXPECT_TRUE(Finite(chain));
        EXPECT_TRUE(Finite(eyes));
    }
}

TEST(FabrikSolver, ReachesAReachableTargetWithinDelta) {
    std::vector<glm::vec3> j = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    FabrikSolver::Settings s;
    s.iterations = 50;
    s.delta = 1e-4f;
    const glm::vec3 target(1.5f, 1.5f, 0.2f);
    ASSERT_TRUE(FabrikSolver::Solve(j, target, s));
    // The target is about 2.13 from the root of a chain 3 long, so it can be reached. The bound is
    // ten times looser than the solver's own delta.
    EXPECT_LT(glm::distance(j.back(), target), 1e-3f);
    EXPECT_EQ(j.front(), glm::vec3(0, 0, 0)) << "the root stays";
    for (size_t i = 0; i + 1 < j.size(); ++i) EXPECT_NEAR(glm::distance(j[i], j[i + 1]), 1.0f, 1e-3f);
}

TEST(FabrikSolver, UnreachableTargetGivesAStraightChain) {
    std::vector<glm::vec3> j = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    FabrikSolver::Settings s;
    // Solve also returns true when the target is out of reach. Two bones of length 1 aimed at z =
    // 10 end with their joints at z = 1 and z = 2.
    ASSERT_TRUE(FabrikSolver::Solve(j, glm::vec3(0, 0, 10), s));
    EXPECT_NEAR(glm::distance(j[1], glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(j[2], glm::vec3(0, 0, 2)), 0.0f, 1e-5f);
}

TEST(FabrikSolver, PoleTurnsTheMiddleJointTowardsIt) {
    std::vector<glm::vec3> j = {{0, 0, 0}, {0.5f, 0.8f, 0}, {1, 0, 0}};
    FabrikSolver::Settings s;
    s.pole = glm::vec3(0.5f, 0, 3);
    ASSERT_TRUE(FabrikSolver::Solve(j, glm::vec3(1.2f, 0, 0), s));
    // The chain starts bent towards +y and the pole lies towards +z. Both bones are about 0.94
    // long and the target is 1.2 away, so a full turn puts the middle joint near z = 0.73.
    EXPECT_GT(j[1].z, 0.3f);
}

TEST(FabrikSolver, DegenerateInputIsRefusedOrStaysFinite) {
    std::vector<glm::vec3> zero = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    FabrikSolver::Settings s;
    EXPECT_FALSE(FabrikSolver::Solve(zero, glm::vec3(1, 0, 0), s));
    std::vector<glm::vec3> one = {{0, 0, 0}};
    // A single joint has no bone to turn, so it is refused like the chain of zero length.
    EXPECT_FALSE(FabrikSolver::Solve(one, glm::vec3(1, 0, 0), s));
    std::vector<glm::vec3> j = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    EXPECT_FALSE(FabrikSolver::Solve(j, glm::vec3(std::nanf(""), 0, 0), s));
    // Unlike the cases above this one is accepted: two bones of equal length can fold back onto
    // the root.
    ASSERT_TRUE(FabrikSolver::Solve(j, glm::vec3(0, 0, 0), s));  // target at the root
    for (const auto& p : j) EXPECT_TRUE(IKMath::IsFinite(p));
}

}  // namespace
}  // namespace engine
