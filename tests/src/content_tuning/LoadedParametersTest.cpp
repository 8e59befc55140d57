#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"

namespace mx {
namespace {

constexpr const char* kFile = R"({
  "MXGeneral": {"Id": "g", "MaxSpeed": 80.5, "EnergyRefillTime": 450, "FuelByRaceMX": 0, "StoppieForce": 0},
  "Motorcycles": [
    {"Id": "1970", "SuspFrontSpring": 700},
    {"Id": "1975", "SuspFrontSpring": 785, "MassRider": 90}
  ]})";

class LoadedParametersTest : public ::testing::Test {
protected:
    void SetUp() override { holder.TakeOverText(kFile); }
    LoadedParameters holder;
};

TEST_F(LoadedParametersTest, TypedGettersTreatMissingAndZeroAsAbsent) {
    EXPECT_EQ(holder.EnergyRefillTime(), 450);
    EXPECT_EQ(holder.FuelRefillTime(), 600);  // missing
    EXPECT_EQ(holder.FuelByRaceMX(), 25);     // 0 in the file
    EXPECT_EQ(holder.FuelByRaceSX_p(), 20);
    EXPECT_EQ(holder.EnergyByScrub(), 10);

    LoadedParameters empty;  // nothing read yet
    EXPECT_EQ(empty.EnergyRefillTime(), 600);
    EXPECT_EQ(empty.FuelByRaceFMX_m(), 25);
    EXPECT_FALSE(empty.GetGeneralValueByName("MaxSpeed").has_value());
}

TEST_F(LoadedParametersTest, ByNameLookupsKeepPresentZeros) {
    auto speed = holder.GetGeneralValueByName("MaxSpeed");
    ASSERT_TRUE(speed && std::holds_alternative<float>(*speed));
    EXPECT_FLOAT_EQ(std::get<float>(*speed), 80.5f);
    // A value present as 0 is answered as 0: the riding core uses it as it stands.
    auto stoppie = holder.GetGeneralValueByName("StoppieForce");
    ASSERT_TRUE(stoppie);
    EXPECT_EQ(std::get<float>(*stoppie), 0.0f);
    auto cost = holder.GetGeneralValueByName("EnergyBy360");
    ASSERT_TRUE(cost && std::holds_alternative<int>(*cost));
    EXPECT_FALSE(holder.GetGeneralValueByName("GroundedWeightFactor").has_value());
}

TEST_F(LoadedParametersTest, BikeLookups) {
    ASSERT_NE(holder.GetVehicleContainer(""), nullptr);
    EXPECT_EQ(holder.GetVehicleContainer("")->Id, "1970");
    EXPECT_EQ(holder.GetVehicleContainer("1975")->Id, "1975");
    EXPECT_FLOAT_EQ(std::get<float>(*holder.GetVehicleValueByName("1975", "MassRider")), 90.0f);
    // Missing key reads 0, not the reference 100.
    EXPECT_EQ(std::get<float>(*holder.GetVehicleValueByName("1975", "Mass")), 0.0f);

    engine::LogCapture log;
    EXPECT_EQ(holder.GetVehicleContainer("2000"), nullptr);
    EXPECT_FALSE(holder.GetVehicleValueByName("2000", "Mass").has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "id 2000"));

    LoadedParametersTuningSource source(holder);
    const ITuningSource& riding = source;
    EXPECT_FALSE(riding.GetVehicleValueByName("nope", "Mass").has_value());
    EXPECT_TRUE(riding.GetGeneralValueByName("MaxSpeed").has_value());
}

TEST_F(LoadedParametersTest, TakeOverReplacesRecordsAndRaisesUpdated) {
    int updated = 0;
    holder.OnUpdated.Add([&] { ++updated; });
    auto keptBike = holder.GetVehicleContainer("1975");

    {
        engine::LogCapture log;
        holder.TakeOverText("not json");  // ignored, records stay
        holder.TakeOver(std::nullopt);
    }
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(holder.EnergyRefillTime(), 450);

    holder.TakeOverText(R"({"MXGeneral": {"FuelRefillTime": 900}})");
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(holder.FuelRefillTime(), 900);
    EXPECT_EQ(holder.EnergyRefillTime(), 600);
    ASSERT_TRUE(holder.GetGeneralContainer());
    EXPECT_FALSE(holder.GetGeneralContainer()->StartAccelerationEffect);
    // The new file had no bike list: lookups report the bike error, an old reader keeps its record.
    engine::LogCapture log;
    EXPECT_EQ(holder.GetVehicleContainer(""), nullptr);
    EXPECT_FLOAT_EQ(keptBike->SuspFrontSpring, 785.0f);
}

}  // namespace
}  // namespace mx
