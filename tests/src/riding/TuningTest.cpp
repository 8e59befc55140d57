// Tuning values by name: floats only, 0 included; defaults for everything else; a look-up that fails
// (a bike id the tuning file lacks) gives the defaults and one logged error, never an exception.
#include <stdexcept>

#include "RidingTestSupport.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/riding/RidingTuningDefaults.h"
#include "src/riding/TuningLink.h"
#include "src/riding/TuningRead.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

TEST(TuningRead, TakesOnlyFloatsAndUsesAStoredZero) {
    EXPECT_EQ(TuningRead::FloatOr(std::nullopt, 45.0f), 45.0f);
    EXPECT_EQ(TuningRead::FloatOr(TuningValue{0.0f}, 45.0f), 0.0f);
    EXPECT_EQ(TuningRead::FloatOr(TuningValue{12.5f}, 45.0f), 12.5f);
    EXPECT_EQ(TuningRead::FloatOr(TuningValue{12}, 45.0f), 45.0f);
    EXPECT_EQ(TuningRead::FloatOr(TuningValue{true}, 45.0f), 45.0f);
    EXPECT_EQ(TuningRead::General(nullptr, "ScrubEffectorCoef", 3.0f), 3.0f);
    EXPECT_EQ(TuningRead::Vehicle(nullptr, "1975", "MoveMaxSpeed", 60.0f), 60.0f);
}

namespace {

// The tuning file's per-bike look-up as it behaves for an id it does not have.
class ThrowingForUnknownBike : public ITuningSource {
public:
    std::optional<TuningValue> GetGeneralValueByName(const std::string&) const override { return std::nullopt; }
    std::optional<TuningValue> GetVehicleValueByName(const std::string& id, const std::string& name) const override {
        if (id != "1975") throw std::out_of_range("id " + id);
        if (name == "GroundedWeightFactor") return 50.0f;
        return std::nullopt;
    }
};

}  // namespace

TEST_F(RidingTest, AnUnknownBikeIdRidesOnTheDefaultsWithOneErrorLine) {
    Physics::set_autoSimulation(false);
    CoreMX* core = Spawn({0.0f, 3.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    TuningLink::Link(*core, std::make_shared<ThrowingForUnknownBike>());
    EXPECT_EQ(core->GroundedWeightFactor(), 50.0f);
    core->set_Id("no-such-bike");
    EXPECT_NO_THROW({
        EXPECT_EQ(core->GroundedWeightFactor(), 45.0f);
        EXPECT_EQ(core->InAirRotationSpeed(), 82.0f);
    });
    // Riding it for a while: every step reads these values, and nothing escapes.
    core->AI = true;
    core->isMassForwardButtonPressed = true;
    Steps(50);
    int lines = 0;
    for (const auto& l : log->lines())
        if (l.type == LogType::Error &&
            l.text.find("\"InAirRotationSpeed\" of bike \"no-such-bike\"") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(log->Contains(LogType::Exception, "out_of_range"));
}

TEST_F(RidingTest, TheStandInTuningSourceAnswersNothingForAnyBike) {
    Physics::set_autoSimulation(false);
    CoreMX* core = Spawn({0.0f, 3.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    TuningLink::Link(*core, std::make_shared<RidingTuningDefaults>());
    for (const char* id : {"1975", "", "unknown"}) {
        core->set_Id(id);
        EXPECT_EQ(core->GroundedWeightFactor(), 45.0f);
        EXPECT_EQ(core->WheelieWeightFactor(), 95.0f);
        EXPECT_EQ(core->InAirRotationSpeed(), 82.0f);
        EXPECT_EQ(core->WheelieStrength(), -5.0f);
        EXPECT_EQ(core->RotateForwardInAirValue(), 30.0f);
        EXPECT_EQ(core->MoveStoppieForce(), 5000.0f);
    }
    EXPECT_EQ(log->Count(LogType::Error), 0);
}
