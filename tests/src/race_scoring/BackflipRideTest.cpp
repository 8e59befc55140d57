// A real ride of the test track on bike "1975" with its abilities: the tier key, an animated trick off
// the kicker and a backflip in the same air time, scored and judged through the vehicle core's own
// events. The scoring is wired the way the level will wire it; the rider animation turns the pressed
// slot into the trick number slot + tier x 8 by the scene's tier selector.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundles/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/CatalogueTrickAvailability.h"
#include "src/race/scoring/CatalogueTrickIndexSource.h"
#include "src/race/scoring/IScoreLevelHost.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "src/race/scoring/TierController.h"
#include "src/race/scoring/SceneTrickTier.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/RiderAnimationTemplates.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/TestTrack.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/TrickIndexLink.h"
#include "tests/support/RidingFixture.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {
namespace {

std::shared_ptr<engine::TextAsset> ShippedText(const std::string& name) {
    std::ifstream in(std::string(MX_SOURCE_ROOT) + "/content/resources/Tricks/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return engine::TextAsset::Create(name, s.str());
}

// Presses the tier key on the run-up and a trick key for a few frames from the take-off.
class TrickFingers : public engine::MonoBehaviour {
public:
    engine::Ref<mx::CoreMX> core;
    engine::KeyCode tierKey = engine::KeyCode::Alpha2;
    engine::KeyCode trickKey = engine::KeyCode::E;
    int holdFrames = 5;
    float tierAt = 0.5f;

    void LateUpdate() override {
        mx::CoreMX* c = core.Get();
        if (c == nullptr) return;
        time_ += engine::Time::deltaTime();
        Set(tierKey, tier_, time_ >= tierAt && time_ < tierAt + 0.05f);
        const bool airborne = c->IsInAir() && c->rigidBody->position().x > TestTrack::KickerLipX();
        if (airborne && framesDown_ == 0) framesDown_ = 1;
        const bool down = framesDown_ > 0 && framesDown_ <= holdFrames;
        if (framesDown_ > 0) ++framesDown_;
        Set(trickKey, trick_, down);
    }

private:
    static void Set(engine::KeyCode key, bool& state, bool down) {
        if (state != down) engine::Input::InjectKey(key, down);
        state = down;
    }
    float time_ = 0.0f;
    bool tier_ = false;
    bool trick_ = false;
    int framesDown_ = 0;
};

// The level as the scoring setup sees it.
class RideLevel final : public IScoreLevelHost {
public:
    ScoreController* score = nullptr;
    std::vector<std::function<void(IInstanceCore*)>> spawned;
    ScoreController* GetScoreController() override { return score; }
    ILevelTargetsPass* LevelTargets() override { return nullptr; }
    void AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> l) override {
        spawned.push_back(std::move(l));
    }
};

class BackflipRideTest : public ScoringFixture {
protected:
    void SetUp() override {
        StartRuntime(0.02f);
        ResetInput();
        RidingLayers::Install();
        RiderAnimationTemplates::InstallDefaults();
        AnimationMXController::set_Tiers(std::make_shared<SceneTrickTier>());
    }
    void TearDown() override {
        session.reset();
        AnimationMXController::set_Tiers(nullptr);
        ResetInput();
        ScoringFixture::TearDown();
    }
    static void ResetInput() { test::ResetRidingInput(); }

    // The level's wiring of a spawned vehicle: the catalogue's check and index getters, then its
    // trick events to the scoring by name and its crash to the scoring's crash.
    void Wire(mx::CoreMX* core, AllMXTricksManager* catalogue, ScoreController* score) {
        core->SetCheckTrick([catalogue](int number) { return catalogue->CheckAnimatedTrick(number); });
        TrickIndexLink::Link(*core, std::make_shared<CatalogueTrickIndexSource>(catalogue));
        auto nameOf = [catalogue](int index) -> const char* {
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue->Tricks().size()) return nullptr;
            return catalogue->Tricks()[static_cast<std::size_t>(index)].Name.c_str();
        };
        std::vector<std::string>* log = &reported;
        core->AddStartTrickEvent(engine::Delegate<void(int)>::Lambda([=](int i) {
            log->push_back(nameOf(i) != nullptr ? nameOf(i) : "?");
            score->AddCurrentTrick(nameOf(i));
        }));
        core->AddTrickFixHoldedEvent(
            engine::Delegate<void(int)>::Lambda([=](int i) { score->AddExtensionScoreTrick(nameOf(i)); }));
        core->AddCancelTrickEvent(engine::Delegate<void()>::Lambda([=] { score->CancelTricks(core); }));
        core->AddCrashEvent(engine::Delegate<void()>::Lambda([=] { score->Crash(); }));
    }

    std::unique_ptr<RideSession> session;
    std::vector<std::string> reported;
};

TEST_F(BackflipRideTest, AnAnimatedTrickAndABackflipOffTheKickerAreScoredAndJudged) {
    // Tier 2 and its third trick were bought in an earlier visit to the shop.
    PrefsHelper::SetInt("Tier2_Bought", 1);
    PrefsHelper::SetInt("Hart Attack_Bought", 1);
    PrefsHelper::SetInt("BestScore_CoreMX", 50);

    auto* hud = engine::GameObject::Create("Hud");
    hud->SetActive(false);
    auto* catalogue = hud->AddComponent<AllMXTricksManager>();
    catalogue->TricksDataJsonLink = ShippedText("TricksData.json");
    catalogue->TierDataJsonLink = ShippedText("TiersData.json");
    auto* tiers = hud->AddComponent<TierController>();
    auto* score = hud->AddComponent<ScoreController>();
    auto* setup = hud->AddComponent<ScoreMXControllerSetup>();
    hud->SetActive(true);
    UIGameInputHandler::set_TrickAvailability(std::make_shared<CatalogueTrickAvailability>(catalogue));

    session = RideSession::Start("1975");
    ASSERT_NE(session, nullptr);
    mx::CoreMX* core = session->core();
    Wire(core, catalogue, score);
    RideLevel level;
    level.score = score;
    setup->levelHost = &level;
    setup->Setup();
    for (auto& spawned : level.spawned) spawned(core);
    EXPECT_EQ(score->BestScore, 50);

    auto* animation = dynamic_cast<AnimationMXController*>(core->_animation.Get());
    ASSERT_NE(animation, nullptr);
    std::vector<int> started;
    animation->DoTrickEvent.Add(engine::Delegate<void(int)>::Lambda([&started](int n) { started.push_back(n); }));
    int heldFrames = 0;
    animation->OnTrickFixHolded.Add(engine::Delegate<void(int)>::Lambda([&heldFrames](int) { ++heldFrames; }));
    auto* fingers = engine::GameObject::Create("Fingers")->AddComponent<TrickFingers>();
    fingers->core = core;
    fingers->holdFrames = 30;  // past the frame the trick's hold pose is reached
    session->script()->targetSpeed = 16.0f;
    session->script()->airMode = RideScript::AirMode::Flip;
    session->Run(12.0f);

    const RideStats& stats = *session->stats();
    ASSERT_FALSE(stats.Crashed()) << "crashed at x " << stats.CrashX();
    ASSERT_GT(stats.X(), TestTrack::SlopeEndX() + 30.0f);
    // Slot 2 of tier 1 is trick number 10; the straight jump reported on landing came after other
    // tricks, so it does not count.
    EXPECT_EQ(started, std::vector<int>{10});
    EXPECT_EQ(tiers->CurrentTier(), 0);
    ASSERT_EQ(reported, (std::vector<std::string>{"Hart Attack", "Backflip", "StraightJump"}));

    const auto& trick = catalogue->Tricks()[10];
    const auto& flip = catalogue->Tricks()[static_cast<std::size_t>(catalogue->GetTrickIndexByName("Backflip"))];
    // Bonus 1 for the first trick, 1.2 for the second.
    const int expected = trick.Score + static_cast<int>(std::nearbyint(static_cast<float>(flip.Score) * 1.2f));
    EXPECT_EQ(score->TotalScore, expected);
    EXPECT_EQ(score->TotalCounterRace(), 2);
    EXPECT_EQ(score->TotalFlowRace, trick.FlowPoints + flip.FlowPoints);
    EXPECT_EQ(score->TotalExecutionPointsRace, trick.ExecutionPoints + flip.ExecutionPoints);
    EXPECT_EQ(score->TotalStylePointsRace, trick.StylePoints + flip.StylePoints);
    EXPECT_EQ(score->TotalDifficultyPointsRace, trick.DifficultyPoints + flip.DifficultyPoints);
    EXPECT_EQ(score->TotalVarietyPointsRace, trick.VarietyPoints + flip.VarietyPoints);
    const TargetTrickResults* held = nullptr;
    for (const auto& e : score->CompletedTricks()) {
        if (e.FigureName == "Hart Attack") held = &e;
    }
    ASSERT_NE(held, nullptr);
    // The tier went back to 0 when the trick started, so the key still down asks for trick 2, not 10:
    // trick 10 is not held (the tier was not fixed).
    EXPECT_EQ(heldFrames, 0);
    EXPECT_EQ(held->RaceResults.duration, 0.0f);
    EXPECT_EQ(held->RaceResults.stylePoints, trick.StylePoints);
    EXPECT_EQ(score->BestScore, expected);
    EXPECT_EQ(PrefsHelper::GetInt("BestScore_CoreMX"), expected);
}

}  // namespace
}  // namespace mx::scoring_test
