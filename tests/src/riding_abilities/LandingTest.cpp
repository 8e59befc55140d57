// A hard landing of bike "1975": dropped level from 3 m onto the test track's run-up. The tyres press into the ground
// by at most 2 cm in any step (the wheels sweep their motion, so a landing is met at the surface), and both suspensions
// stop at their travel limits instead of folding.
#include <algorithm>

#include "AbilitiesTestSupport.h"
#include "engine/core/Transform.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/TestTrack.h"

using namespace engine;
using namespace mx;

namespace {

constexpr float kWheelRadius = 0.34f;
constexpr float kForkTravel = 0.10f;      // the front fork's stop, metres along the fork
constexpr float kSwingArmTravel = 22.0f;  // the swing arm's stop, degrees of compression

struct Result {
    float sink = 0.0f;      // deepest a tyre went into the ground, metres
    float fork = 0.0f;      // deepest fork compression, metres
    float swingArm = 0.0f;  // deepest swing-arm compression, degrees
    bool crashed = false;
};

float Sink(const Rigidbody& wheel) {
    const Vector3 p = wheel.position();
    return TestTrack::HeightAt(p.x) - (p.y - kWheelRadius);
}

class Landing : public abilitytest::AbilitiesTest {
protected:
    Result DropFromThreeMetres() {
        Result r;
        auto session = RideSession::Start("1975");
        if (!session) return r;
        session->script()->targetSpeed = 0.0f;
        session->script()->airMode = RideScript::AirMode::Level;
        Transform* root = session->vehicle()->transform();
        root->set_position(Vector3(0.0f, 3.0f, 0.0f));
        CoreMX* core = session->core();
        Transform* bike = core->transform();
        Transform* fork = bike->Find("FrontFork");
        Transform* arm = bike->Find("RearFork");
        const Vector3 forkRest = bike->InverseTransformPoint(fork->position());
        const Vector3 forkAxis = glm::normalize(Vector3(0.349f, -0.937f, 0.0f));  // down the fork, bike frame
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            r.sink = std::max({r.sink, Sink(*core->FrontWheel), Sink(*core->RearWheel)});
            const float extension = glm::dot(bike->InverseTransformPoint(fork->position()) - forkRest, forkAxis);
            r.fork = std::max(r.fork, -extension);
            r.swingArm = std::max(r.swingArm, -Mathf::DeltaAngle(0.0f, arm->localEulerAngles().z));
        }
        r.crashed = core->IsCrash();
        return r;
    }
};

}  // namespace

TEST_F(Landing, FromThreeMetresTheTyresSinkAtMostTwoCentimetresAndTheForksStopAtTheirLimits) {
    const Result r = DropFromThreeMetres();
    EXPECT_FALSE(r.crashed);
    EXPECT_LE(r.sink, 0.02f);
    // Both suspensions bottom out at their stops and go no further.
    EXPECT_NEAR(r.fork, kForkTravel, 0.01f);
    EXPECT_NEAR(r.swingArm, kSwingArmTravel, 1.5f);
}
