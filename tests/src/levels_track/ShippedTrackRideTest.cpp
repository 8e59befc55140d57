// Every shipped track ridden from its start gate to its finish by the scripted rider on bike "1975"
// with every ability, on the track the builder makes from the shipped bundle, headless on Bullet.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/TrackGround.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TrackScene.h"

namespace mx::test {
namespace {

// Rides each row of a table of shipped tracks and checks the result against limits in the same
// row. The parameterised test builds the track, finds its start and end markers, starts a scripted
// session at the first and runs the engine until the rider passes the second, crashes or runs out
// of time; the ride's statistics then decide the outcome. A plain test reads the same table as the
// set of ridden bundles and compares it with the level catalogue, so a level whose bundle has no
// row fails there. The instantiation at the end makes one named test of each row.
struct ShippedTrack {
    const char* bundle;
    const char* background;
    float speed;       // m/s the rider holds
    float minSeconds;  // from the gate to the finish
    float maxSeconds;
};

// The two times form a window, so a ride that is too quick fails as well as one that is too slow.
// Bundle names double as test names and must stay unique.
const ShippedTrack kTracks[] = {
    {"mx_d1_l1", "bg_desert", 14.0f, 16.0f, 26.0f},  {"mx_d1_l2", "bg_forest", 14.0f, 20.0f, 32.0f},
    {"mx_d1_l3", "bg_forest", 14.0f, 21.0f, 33.0f},  {"fmx_d1_l1", "bg_desert", 15.0f, 19.0f, 30.0f},
    {"fmx_d1_l2", "bg_forest", 15.0f, 18.0f, 29.0f}, {"fmx_d1_l3", "bg_desert", 15.0f, 19.0f, 31.0f},
    {"sx_d1_l1", "bg_stadium", 12.0f, 17.0f, 27.0f}, {"sx_d1_l2", "bg_stadium", 12.0f, 17.0f, 27.0f},
    {"sx_d1_l3", "bg_stadium", 12.0f, 16.0f, 26.0f},
};

class ShippedTrackRide : public ::testing::TestWithParam<ShippedTrack> {};

TEST_P(ShippedTrackRide, FromTheGateToTheFinishWithoutACrash) {
    const ShippedTrack& t = GetParam();
    // Opened before the scene is built, so errors logged during the build count against the track
    // as well as those of the ride.
    engine::LogCapture log;
    TrackScene scene(FreshTestFolder("mx_ride_") / "persistent");
    LevelBuilder* builder = scene.Build(t.bundle, t.background);
    ASSERT_NE(builder, nullptr);
    engine::GameObject* track = builder->PlacedTrack();
    ASSERT_NE(track, nullptr);
    engine::Transform* start = track->transform()->Find("StartTrack");
    engine::Transform* end = track->transform()->Find("EndTrack");
    ASSERT_TRUE(start && end);
    // Progress is measured along x alone: the spawn is lifted 0.05 above the start marker, while
    // only the x of the end marker is used.
    const engine::Vector3 spawn = start->position() + engine::Vector3(0.0f, 0.05f, 0.0f);
    const float finishX = end->position().x;

    auto ride = RideSession::StartAt(
        spawn, [](float x) { return TrackGround::SlopeAt(x); }, "1975", root::GameRoot::RidingTuning());
    ASSERT_NE(ride, nullptr);
    ride->script()->targetSpeed = t.speed;
    const float started = engine::Time::time();
    // Whichever comes first ends the run. The 5 spare seconds let a slow ride still reach the
    // finish and fail on its time alone: with a maximum of 26 the run may last 31.
    scene.runtime().RunUntil([&] { return ride->stats()->X() > finishX || ride->stats()->Crashed(); },
                             t.maxSeconds + 5.0f);
    const float seconds = engine::Time::time() - started;
    const RideStats& stats = *ride->stats();
    // The track's jumps were flown: a ride that never leaves the ground missed them.
    EXPECT_GT(stats.LongestAir(), 0.7f) << t.bundle;
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "")) << t.bundle;
    // Fatal, unlike the checks before it: a crash ends the run early, so the position and time
    // checks below would only repeat the same failure.
    ASSERT_FALSE(stats.Crashed()) << t.bundle << " crashed at x " << stats.CrashX();
    EXPECT_TRUE(ride->respawns().empty()) << t.bundle;
    EXPECT_GT(stats.X(), finishX) << t.bundle;
    EXPECT_GE(seconds, t.minSeconds) << t.bundle;
    EXPECT_LE(seconds, t.maxSeconds) << t.bundle;
}

// The catalogue's levels (regular and sudden-death, every division of both play modes) name only
// tracks ridden above, and each bundle a division needs is listed in the bundle catalogue and shipped.
TEST(ShippedTracks, TheCatalogueNamesOnlyRiddenShippedTracks) {
    std::ifstream in(MX_TEST_CONTENT_JSON);
    const nlohmann::json content = nlohmann::json::parse(in);
    std::set<std::string> ridden, listed;
    for (const ShippedTrack& t : kTracks) ridden.insert(t.bundle);
    for (const auto& b : content["SceneBundles"]["Bundles"]) listed.insert(b["Name"].get<std::string>());
    const auto& menus = content["MenuLevelsDTO"];
    std::vector<nlohmann::json> divisions(menus["Multiplayer"]["Divisions"].begin(),
                                          menus["Multiplayer"]["Divisions"].end());
    for (const auto& d : menus["Special"]["Vesk"]["Divisions"]) divisions.push_back(d);
    // With no divisions the loop below would check nothing and the test would pass.
    ASSERT_FALSE(divisions.empty());
    const std::string shipped = engine::Application::streamingAssetsPath() + "/assetbundles/android/levels/";
    for (const auto& d : divisions) {
        std::vector<std::string> needed = d["AdditionalBundles"].get<std::vector<std::string>>();
        std::vector<nlohmann::json> levels(d["Levels"].begin(), d["Levels"].end());
        // The sudden-death level is stored beside the list, not in it, and is added here so that
        // it gets the same checks.
        levels.push_back(d["SuddenDeathLevel"]);
        for (const auto& level : levels) {
            const std::string bundle = level["BundleName"];
            EXPECT_TRUE(ridden.count(bundle)) << bundle << " of division " << d["Id"] << " is never ridden";
            needed.push_back(bundle);
            // A level may have no background bundle; converting a JSON null to a string would
            // throw.
            if (level["BackgroundBundle"].is_string()) needed.push_back(level["BackgroundBundle"]);
        }
        for (const std::string& name : needed) {
            EXPECT_TRUE(listed.count(name)) << name << " is not in the bundle catalogue";
            EXPECT_TRUE(std::filesystem::is_regular_file(shipped + name)) << name << " is not shipped";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTrackRide, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<ShippedTrack>& info) {
                             // The bundle name becomes the last part of the test's name, so one
                             // track can be picked with a filter.
                             return std::string(info.param.bundle);
                         });

}  // namespace
}  // namespace mx::test
