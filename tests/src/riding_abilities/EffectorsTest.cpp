// The start boost and the brake effector step by step on a vehicle whose physics stands still: the
// drive torque factor by throttle, lean and wheels through the start effect, the start force-down and
// its tuning switch, and the brake's push over the front by speed and lean.
#include <map>
#include <optional>
#include <string>

#include "AbilitiesTestSupport.h"
#include "engine/core/Transform.h"
#include "src/riding/abilities/AccelBikeEffector.h"
#include "src/riding/abilities/BrakeBikeEffector.h"
#include "src/riding/abilities/BrakeMXAbility.h"

using namespace engine;
using namespace mx;
using abilitytest::DriveRules;
using abilitytest::kDt;
using abilitytest::RecordingBody;

namespace {

class Effectors : public DriveRules {
protected:
    void SetUp() override {
        DriveRules::SetUp();
        accel = core->GetComponent<AccelBikeEffector>();
        ASSERT_NE(accel, nullptr);
        core->LinkGetterGeneralValueByName([this](const std::string& name) -> std::optional<TuningValue> {
            auto it = tuning.find(name);
            if (it == tuning.end()) return std::nullopt;
            return it->second;
        });
    }
    // The start force-downs of the last step (the force at the acceleration point).
    std::vector<float> ForceDowns() const {
        std::vector<float> out;
        const Vector3 at = core->AccelerationEffectVector->position();
        for (const RecordingBody::Call& c : body->calls)
            if (c.kind == RecordingBody::Call::Kind::ForceAtPosition && c.mode == ForceMode::Force &&
                glm::length(c.position - at) < 1e-4f)
                out.push_back(c.value.y);
        return out;
    }
    AccelBikeEffector* accel = nullptr;
    std::map<std::string, TuningValue> tuning;
};

}  // namespace

TEST_F(Effectors, OpeningTheThrottleOnBothWheelsStartsLowerAndRecoversOverTheEffect) {
    body->v = Vector3(5.0f, 0.0f, 0.0f);  // rolling: the core applies the start forces above 1 m/s
    SetGround(true, true);
    SetFlags(false, false, false, false);
    Steps(20);  // rolling with the throttle closed: held at the full length
    EXPECT_FLOAT_EQ(core->accelTorqueFactor, 1.0f);
    EXPECT_NEAR(accel->_currentTimer, 1.2f, kDt + 1e-5f);

    SetFlags(true, false, false, false);
    Step();
    EXPECT_NEAR(core->accelTorqueFactor, 0.8f, 0.01f);
    const std::vector<float> first = ForceDowns();
    ASSERT_EQ(first.size(), 1u);
    // The step runs before the frame: the share the last closed-throttle frame left.
    EXPECT_NEAR(first[0], -100.0f * (1.2f - kDt) / 1.2f, 0.01f);
    for (int i = 0; i < 29; ++i) Step();  // 0.6 s in: half the effect left
    EXPECT_NEAR(core->accelTorqueFactor, 0.9f, 0.01f);
    for (int i = 0; i < 32; ++i) Step();  // past 1.2 s: the effect is over
    EXPECT_FLOAT_EQ(core->accelTorqueFactor, 1.0f);
    EXPECT_TRUE(accel->_disabled);
    EXPECT_TRUE(ForceDowns().empty());

    // Closing the throttle on both wheels arms it again, and it is held at full length from the next frame.
    SetFlags(false, false, false, false);
    Step();
    EXPECT_TRUE(accel->_accelButtonWait);
    Step();
    EXPECT_FALSE(accel->_disabled);
    EXPECT_NEAR(accel->_currentTimer, 1.2f - kDt, 1e-5f);
}

TEST_F(Effectors, TheDriveTorqueFactorFollowsLeanAndWheels) {
    tuning = {
        {"MoveAccelFactorLeanBack", 0.7f}, {"MoveAccelFactorLeanForward", 1.1f}, {"MoveAccelFactorLeanNeutral", 0.9f}};
    SetGround(true, true);
    SetFlags(true, false, false, false);
    Steps(70);  // the start effect has run out: no start share in the factor
    ASSERT_TRUE(accel->_disabled);
    struct Case {
        const char* name;
        bool throttle, back, forward, rear, front;
        float expected;  // -1: unchanged
    };
    const Case cases[] = {
        {"BackOnBoth", true, true, false, true, true, 0.7f},
        {"BackOnRearOnly", true, true, false, true, false, 0.7f},
        {"BackRearInTheAir", true, true, false, false, true, -1.0f},
        {"ForwardOnBoth", true, false, true, true, true, 1.1f},
        {"ForwardOnRearOnly", true, false, true, true, false, 0.7f},
        {"ForwardRearInTheAir", true, false, true, false, false, -1.0f},
        {"NoLeanOnBoth", true, false, false, true, true, 0.9f},
        {"NoLeanOnRearOnly", true, false, false, true, false, 0.7f},
        {"NoLeanRearInTheAir", true, false, false, false, true, -1.0f},
        // Last: closing the throttle on both wheels would arm a new start effect.
        {"ThrottleClosed", false, true, false, false, false, 0.9f},
    };
    for (const Case& c : cases) {
        SetGround(c.rear, c.front);
        accel->factor = 0.33f;
        SetFlags(c.throttle, false, c.back, c.forward);
        Step();
        EXPECT_NEAR(core->accelTorqueFactor, c.expected < 0.0f ? 0.33f : c.expected, 1e-5f) << c.name;
    }
}

TEST_F(Effectors, TheTuningSwitchTurnsTheStartBoostOff) {
    tuning["StartAccelerationEffect"] = false;
    body->v = Vector3(5.0f, 0.0f, 0.0f);
    SetGround(true, true);
    SetFlags(true, false, false, false);
    Step();
    EXPECT_TRUE(ForceDowns().empty());  // off at once, the running effect with it
    // A new vehicle with the switch off: the effector is off and the factor stays at 1.
    CoreMX* next = Spawn({10.0f, 5.0f, 0.0f});
    ASSERT_NE(next, nullptr);
    next->AI = true;
    next->LinkGetterGeneralValueByName([](const std::string& name) -> std::optional<TuningValue> {
        if (name == "StartAccelerationEffect") return false;
        return std::nullopt;
    });
    next->isAccelButtonPressed = true;
    Steps(5);
    EXPECT_FALSE(next->GetComponent<AccelBikeEffector>()->enabled());
    EXPECT_FLOAT_EQ(next->accelTorqueFactor, 1.0f);
}

TEST_F(Effectors, TheBrakePressesTheFrontDownBySpeedAndLean) {
    core->GetComponent<BrakeMXAbility>()->set_enabled(false);  // the flag is set by hand here
    BrakeBikeEffector* brake = core->GetComponent<BrakeBikeEffector>();
    ASSERT_NE(brake, nullptr);
    const Vector3 point = core->StoppieEffectPoint->position();
    struct Case {
        float kmh;
        bool forward;
        float push;
    };
    for (const Case& c : {Case{0.0f, false, 30.0f}, Case{30.0f, false, 45.0f}, Case{60.0f, false, 60.0f},
                          Case{90.0f, false, 60.0f}, Case{90.0f, true, 30.0f}}) {
        core->isBrakeEffect = true;
        core->isMassForwardButtonPressed = c.forward;
        body->v = Vector3(c.kmh / 3.6f, 0.0f, 0.0f);
        Step();
        bool found = false;
        for (const RecordingBody::Call& call : body->calls) {
            if (call.kind != RecordingBody::Call::Kind::ForceAtPosition || glm::length(call.position - point) > 1e-4f)
                continue;
            found = true;
            EXPECT_NEAR(call.value.y, -c.push, 1e-3f) << c.kmh << " km/h";
            EXPECT_EQ(call.mode, ForceMode::Force);
        }
        EXPECT_TRUE(found) << c.kmh << " km/h";
    }
    core->isBrakeEffect = false;
    Step();
    for (const RecordingBody::Call& call : body->calls)
        EXPECT_GT(glm::length(call.position - point), 1e-4f) << "no push without the brake effect";
}
