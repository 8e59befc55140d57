/*
 * Tests the holder of the game's tuning values: which file it reads when it wakes, how its lookups
 * answer for missing and zero values, and how a downloaded file replaces the one in use. The cases
 * write their files before they first ask for the holder, because waking reads them. Later files
 * come over the event bus or, in the last case, through a real queue and a local backend, and the
 * getters then answer from the new file. A separate case checks the shipped tuning file against
 * the field names of the records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/content/holders/ServerTextsDTO.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/content/tuning/TuningInstall.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

// The gaps are used by the cases: FuelByRaceMX and StoppieForce are present as 0, FuelRefillTime
// is missing, and bike 1970 has no MassRider. The order of the bikes matters too, since the first
// one answers for an empty id.
constexpr const char* kFile = R"({
  "MXGeneral": {"Id": "g", "MaxSpeed": 80.5, "EnergyRefillTime": 450, "FuelByRaceMX": 0, "StoppieForce": 0},
  "Motorcycles": [
    {"Id": "1970", "SuspFrontSpring": 700},
    {"Id": "1975", "SuspFrontSpring": 785, "MassRider": 90}
  ]})";

// The holder of the running engine, woken on the shipped copy kFile.
class LoadedParametersTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        Write(shipped_, "json/mx_parameters.json", kFile);
    }
    // The holder is made on first use, so a case that wants other files must write them before
    // calling this.
    LoadedParameters& Holder() { return *LoadedParameters::Instance(); }
};

TEST_F(LoadedParametersTest, TypedGettersTreatMissingAndZeroAsAbsent) {
    LoadedParameters& holder = Holder();
    // 450 is read from the file. The other four getters give their defaults, because the typed
    // getters treat a 0 like a missing key.
    EXPECT_EQ(holder.EnergyRefillTime(), 450);
    EXPECT_EQ(holder.FuelRefillTime(), 600);  // missing
    EXPECT_EQ(holder.FuelByRaceMX(), 25);     // 0 in the file
    EXPECT_EQ(holder.FuelByRaceSX_p(), 20);
    EXPECT_EQ(holder.EnergyByScrub(), 10);

    // A root without a general record gives the same defaults through the static getters, but the
    // lookup by name has no default and returns nothing.
    const LoadedParameters::ServerParameters empty;  // nothing read
    EXPECT_EQ(LoadedParameters::EnergyRefillTime(empty), 600);
    EXPECT_EQ(LoadedParameters::FuelByRaceFMX_m(empty), 25);
    EXPECT_FALSE(empty.GetGeneralValueByName("MaxSpeed").has_value());
}

TEST_F(LoadedParametersTest, ByNameLookupsKeepPresentZeros) {
    LoadedParameters& holder = Holder();
    // The variant holds the type of the field, so callers must ask for the right one: MaxSpeed is
    // a float, EnergyBy360 below an int.
    auto speed = holder.GetGeneralValueByName("MaxSpeed");
    ASSERT_TRUE(speed && std::holds_alternative<float>(*speed));
    EXPECT_FLOAT_EQ(std::get<float>(*speed), 80.5f);
    // A value present as 0 is answered as 0: the riding core uses it as it stands.
    auto stoppie = holder.GetGeneralValueByName("StoppieForce");
    ASSERT_TRUE(stoppie);
    EXPECT_EQ(std::get<float>(*stoppie), 0.0f);
    // EnergyBy360 is not in the file, yet it answers. An empty result, as for
    // GroundedWeightFactor, therefore does not simply mean that the key was missing.
    auto cost = holder.GetGeneralValueByName("EnergyBy360");
    ASSERT_TRUE(cost && std::holds_alternative<int>(*cost));
    EXPECT_FALSE(holder.GetGeneralValueByName("GroundedWeightFactor").has_value());
}

TEST_F(LoadedParametersTest, BikeLookups) {
    LoadedParameters& holder = Holder();
    // An empty id gives the first bike in the file, here 1970.
    ASSERT_NE(holder.GetVehicleContainer(""), nullptr);
    EXPECT_EQ(holder.GetVehicleContainer("")->Id, "1970");
    EXPECT_EQ(holder.GetVehicleContainer("1975")->Id, "1975");
    EXPECT_FLOAT_EQ(std::get<float>(*holder.GetVehicleValueByName("1975", "MassRider")), 90.0f);
    // Missing key reads 0, not the reference 100.
    EXPECT_EQ(std::get<float>(*holder.GetVehicleValueByName("1975", "Mass")), 0.0f);

    // The capture starts after the successful lookups, so the count below covers only the unknown
    // ids.
    engine::LogCapture log;
    EXPECT_EQ(holder.GetVehicleContainer("2000"), nullptr);
    EXPECT_FALSE(holder.GetVehicleValueByName("2000", "Mass").has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "id 2000"));
    // Asked on every physics step: each unknown id is reported once.
    for (int step = 0; step < 5; ++step) EXPECT_FALSE(holder.GetVehicleValueByName("2000", "Mass").has_value());
    EXPECT_FALSE(holder.GetVehicleValueByName("2001", "Mass").has_value());
    // Two errors in all: one for 2000, which was asked for seven times through two different
    // methods, and one for 2001.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);

    LoadedParametersTuningSource source(holder);
    const ITuningSource& riding = source;
    EXPECT_FALSE(riding.GetVehicleValueByName("nope", "Mass").has_value());
    EXPECT_TRUE(riding.GetGeneralValueByName("MaxSpeed").has_value());
    const LoadedParametersTuningSource registered;  // the application's holder, asked on each call
    EXPECT_FLOAT_EQ(std::get<float>(*registered.GetVehicleValueByName("1970", "SuspFrontSpring")), 700.0f);
}

TEST_F(LoadedParametersTest, TakesOverOnlyTuningRootsAndRaisesUpdatedOncePerTakeOver) {
    LoadedParameters& holder = Holder();
    int updated = 0;
    holder.OnUpdated.Add([&] { ++updated; });
    // Taken before the new file arrives, to show at the end that a record in a reader's hands
    // outlives the file it came from.
    auto keptBike = holder.GetVehicleContainer("1975");

    {
        engine::LogCapture log;
        // Three inputs must be refused without raising OnUpdated: a record of another type, a null
        // record and text that is not JSON.
        ServerTextsDTO otherFile;
        EventManager::Instance().Invoke(LoadServerSuccess(&otherFile));
        EventManager::Instance().Invoke(LoadServerSuccess(nullptr));  // a file that did not read
        holder.TakeOverText("not json");
    }
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(holder.EnergyRefillTime(), 450);

    auto root = LoadedParameters::ServerParameters::FromJsonText(R"({"MXGeneral": {"FuelRefillTime": 900}})");
    ASSERT_TRUE(root);
    EventManager::Instance().Invoke(LoadServerSuccess(&*root));
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(holder.FuelRefillTime(), 900);
    // The new file replaces the old one whole. EnergyRefillTime was 450 and is not in the new
    // file, so it returns to the default 600 instead of keeping the old value.
    EXPECT_EQ(holder.EnergyRefillTime(), 600);
    ASSERT_TRUE(holder.GetGeneralContainer());
    EXPECT_FALSE(holder.GetGeneralContainer()->StartAccelerationEffect);
    // The new file had no bike list: lookups report the bike error, an old reader keeps its record.
    engine::LogCapture log;
    EXPECT_EQ(holder.GetVehicleContainer(""), nullptr);
    EXPECT_FLOAT_EQ(keptBike->SuspFrontSpring, 785.0f);
}

TEST_F(LoadedParametersTest, WakePrefersTheEarlierDownloadAndALaterCopyDestroysItself) {
    // The shipped kFile has no FuelRefillTime and the default is 600, so 300 can only come from
    // this persistent copy.
    Write(persistent_, "json/mx_parameters.json", R"({"MXGeneral": {"FuelRefillTime": 300}})");
    LoadedParameters& holder = Holder();
    EXPECT_EQ(holder.FuelRefillTime(), 300);

    engine::LogCapture log;
    auto* second = engine::GameObject::Create("second")->AddComponent<LoadedParameters>();
    (void)second;
    // A frame of no length lets the second holder's destruction take effect; the first must still
    // be the registered one afterwards.
    runtime_->Step(0.0f);
    EXPECT_EQ(LoadedParameters::Registered(), &holder);
    EXPECT_EQ(LoadedParameters::Instance(), &holder);
    EXPECT_EQ(holder.FuelRefillTime(), 300);
}

TEST_F(LoadedParametersTest, DownloadQueuesTheHoldersLoaderInItsGroup) {
    LoadedParameters& holder = Holder();
    EXPECT_EQ(holder.LoaderName(), "mx_parameters");
    holder.Download();
    EXPECT_TRUE(LoadersQueue::Instance()->Contains("mx_parameters", "main2"));
}

// Every value of both records is in the file we ship, under its exact field name: a misspelt key
// would read as 0 and ride the bikes on nothing.
TEST(ShippedTuningFile, NamesEveryValueOfBothRecords) {
    std::ifstream in(std::string(MX_TEST_SOURCE_JSON_DIR) + "/mx_parameters.json");
    std::stringstream text;
    text << in.rdbuf();
    // The last argument, false, makes parse return a discarded value instead of throwing, so a
    // broken file fails the is_object check. The raw JSON is needed beside the parsed root because
    // a missing key shows only here; in the root it would look like a 0.
    const auto file = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(file.is_object());
    auto root = LoadedParameters::ServerParameters::FromJsonText(text.str());
    ASSERT_TRUE(root && root->MXGeneral && root->Motorcycles && !root->Motorcycles->empty());
    for (const auto& property : root->MXGeneral->GetProperties()) {
        EXPECT_TRUE(file["MXGeneral"].contains(property->Name)) << property->Name;
    }
    ASSERT_NE(root->GetVehicleContainer("1975"), nullptr);
    for (const auto& bike : file["Motorcycles"]) {
        // The names come from a default record and not from the file, so a key that is missing
        // from a bike cannot go unnoticed.
        for (const auto& property : MotorcycleDTO().GetProperties()) {
            EXPECT_TRUE(bike.contains(property->Name)) << property->Name;
        }
    }
}

// The version list of a content update names a newer tuning file: the install hooked the holder in,
// the queue fetches the file, and the next read of a value sees it without anyone being told.
class TuningDownloadTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        const char* list = R"({"Debug":0,"Jsons":[{"Id":2,"Name":"mx_parameters","LoadGroup":"main2","Version":%d}]})";
        // Both lists come from one format and differ only in the version, 1 shipped and 2 on the
        // server, which is what makes the server's file newer. The format is under 100 characters,
        // so 256 is enough for the result.
        char text[256];
        std::snprintf(text, sizeof text, list, 1);
        Write(shipped_, "json/mx_main_json.json", text);
        Write(shipped_, "json/mx_parameters.json", R"({"MXGeneral": {"FuelRefillTime": 600}})");
        std::snprintf(text, sizeof text, list, 2);
        Write(content_, "json/mx_main_json.json", text);
        Write(content_, "json/mx_parameters.json", R"({"MXGeneral": {"FuelRefillTime": 900}})");
        StartBackend(content_);
        // Puts the tuning holder into the version list's slot, so that a newer mx_parameters entry
        // leads to its Download.
        TuningInstall::ProvideHolder();
    }
};

TEST_F(TuningDownloadTest, ANewerFileReachesTheGettersThroughTheVersionList) {
    // The holder wakes on the shipped 600 before the queue starts, so the 900 seen later must have
    // come from the server.
    LoadedParameters& holder = *LoadedParameters::Instance();
    EXPECT_EQ(holder.FuelRefillTime(), 600);
    // The main holder has to be awake before the queue starts, so that it receives the server's
    // version list.
    LoadedMainJson::Instance();
    LoadersQueue::Instance()->MenuSceneLoad();
    ASSERT_TRUE(Pump([&] { return holder.FuelRefillTime() == 900; }));
    // The new value may be visible before the list has cleared its mark, so this is a second wait
    // and not an immediate check.
    ASSERT_TRUE(Pump([&] { return LoadedMainJson::Registered()->Local().GetNotUpdatedNames().empty(); }));
    EXPECT_TRUE(std::filesystem::exists(persistent_ / "json/mx_parameters.json"));
}

}  // namespace
}  // namespace mx::test
