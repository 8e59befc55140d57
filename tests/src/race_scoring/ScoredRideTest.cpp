// A ride of the test track with the scoring wired to the vehicle core's own events, the way the
// level will wire it: a trick number (slot + tier x 8) becomes a catalogue index, the index a name.
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {
namespace {

std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(MX_SOURCE_ROOT) + "/content/resources/Tricks/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Stands in for the rider animation until it exists: the trick number of a joystick slot.
int TrickNumber(int slot, int tier) {
    return slot + tier * AllMXTricksManager::TRICKS_IN_TIER;
}

class ScoredRideTest : public ScoringFixture {
protected:
    void SetUp() override {
        StartRuntime(0.02f);
        RidingLayers::Install();
        UIGameInputHandler::set_IsInput(false);
        CrashMXController::HasLatestCrashPosition = false;
        engine::Input::Reset();
    }
    void TearDown() override {
        session.reset();
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        ScoringFixture::TearDown();
    }

    // Wires a spawned core to the scoring by names, as the level does.
    void Wire(mx::CoreMX* core, AllMXTricksManager* catalogue, ScoreController* score) {
        auto nameOf = [catalogue](int index) -> const char* {
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue->Tricks().size()) return nullptr;
            return catalogue->Tricks()[static_cast<std::size_t>(index)].Name.c_str();
        };
        core->AddStartTrickEvent(
            engine::Delegate<void(int)>::Lambda([=](int i) { score->AddCurrentTrick(nameOf(i)); }));
        core->AddCancelTrickEvent(engine::Delegate<void()>::Lambda([=] { score->CancelTricks(core); }));
        core->AddCrashEvent(engine::Delegate<void()>::Lambda([=] { score->Crash(); }));
    }

    std::unique_ptr<RideSession> session;
};

TEST_F(ScoredRideTest, TricksOfTheRealCoreAreScoredByName) {
    auto tricks = AllMXTricksManager::LoadTricks(Shipped("TricksData.json"));
    auto tiers = AllMXTricksManager::LoadTiers(Shipped("TiersData.json"));
    ASSERT_TRUE(tricks && tiers);
    AllMXTricksManager* catalogue = Catalogue(*tricks, *tiers);
    auto* score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
    score->SetupScoreController(ScoreMXControllerSetup::BuildScoreTable(*catalogue), nullptr, nullptr);

    session = RideSession::Start("1975");
    ASSERT_NE(session, nullptr);
    session->script()->targetSpeed = 20.0f;
    session->Run(0.5f);
    mx::CoreMX* core = session->core();
    Wire(core, catalogue, score);

    // Slot 2 of tier 1 and a backflip, one jump; then a number outside the catalogue, ignored.
    const auto& list = catalogue->Tricks();
    const int first = TrickNumber(2, 1);
    const int flip = catalogue->GetTrickIndexByName("Backflip");
    ASSERT_GE(flip, 0);
    core->OnStartTrick.Invoke(first);
    core->OnStartTrick.Invoke(flip);
    core->OnStartTrick.Invoke(1000);
    core->CancelTricks();  // the core raises the cancel in its late step
    session->Run(0.1f);

    const int expected =
        list[static_cast<std::size_t>(first)].Score +
        static_cast<int>(std::nearbyint(static_cast<float>(list[static_cast<std::size_t>(flip)].Score) * 1.2f));
    ASSERT_FALSE(core->IsCrashed());
    EXPECT_EQ(score->TotalScore, expected);
    EXPECT_EQ(score->TotalCounterRace(), 2);
    EXPECT_EQ(score->TotalDifficultyPointsRace, list[static_cast<std::size_t>(first)].DifficultyPoints +
                                                    list[static_cast<std::size_t>(flip)].DifficultyPoints);
    EXPECT_EQ(PrefsHelper::GetInt("BestScore_CoreMX"), expected);
    EXPECT_EQ(ScoreMXControllerSetup::LoadBestScore(*core), expected);
}

}  // namespace
}  // namespace mx::scoring_test
