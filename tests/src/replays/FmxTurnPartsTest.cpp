// The FMX turn parts on the virtual clock: the who-goes-first panel's texts and its arrow coming to rest
// on the side that rides first, and the ramp choice's buttons, countdown and confirmation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/fmx/PathSelector.h"
#include "src/replays/fmx/SelectTurn.h"
#include "src/replays/fmx/TurnArrowRotation.h"
#include "src/replays/fmx/UpdatePeepingGhostNick.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

// A power of two, so the frame time is exact in binary and 64 steps make exactly one second of
// virtual time.
constexpr float kFrame = 1.0f / 64.0f;

class FmxTurnPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_fmx_turn_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        settings.frameDeltaTime = kFrame;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    // The ghost data is static and would leak into the next test. The folder goes last, after the
    // preferences are closed and the runtime is gone, and the error code keeps a failed removal
    // from throwing.
    void TearDown() override {
        MultiplayerReplaysLoader::GhostData.reset();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Rounds up to whole frames, so at least the asked time passes: 2.9 s is 185.6 frames and
    // becomes 186, about 2.906 s.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s / kFrame)); ++i) runtime_->Step();
    }
    // Parts hang below the panel, so destroying the panel at the end of a round takes them along.
    template <class T>
    static T* Part(const char* name, engine::GameObject* parent) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<T>();
    }
    static ReplayData Opponent() {
        ReplayData data;
        data.ReplayObject.playerNickname = "Sable";
        data.ReplayObject.playerTrophies = 240;
        return data;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(FmxTurnPartsTest, ThePanelNamesBothRidersAndTheArrowRestsOnTheOneWhoGoesFirst) {
    PrefsHelper::SetString(PrefsKeys::NicknameKey, "Vesna");
    for (const bool playerFirst : {true, false}) {
        MultiplayerReplaysLoader::GhostData = Opponent();
        engine::GameObject* panel = engine::GameObject::Create("SelectTurn");
        auto* turn = panel->AddComponent<SelectTurn>();
        turn->_title = Part<engine::Text>("Title", panel);
        turn->_playerNick = Part<engine::Text>("PlayerNick", panel);
        turn->_ghostNick = Part<engine::Text>("GhostNick", panel);
        turn->_ghostRibbonTrophies = Part<engine::Text>("GhostTrophies", panel);
        turn->_arrowR = Part<TurnArrowRotation>("Arrow", panel);
        // Re-enabled as the panel opens: the spin starts then.
        turn->_arrowR->set_enabled(false);
        turn->_arrowR->set_enabled(true);
        turn->ShowPanel(playerFirst, 3.0f);
        EXPECT_EQ(turn->_title->text(), "WHO GOES FIRST");
        EXPECT_EQ(turn->_playerNick->text(), "Vesna");
        EXPECT_EQ(turn->_ghostNick->text(), "Sable");
        EXPECT_EQ(turn->_ghostRibbonTrophies->text(), "240");
        // 3 - 1 - 0.3 / 0.7 s at full speed.
        EXPECT_NEAR(turn->_arrowR->WaitStop(), 3.0f - 1.0f - 0.3f / 0.7f, 1e-4f);
        // The two waits bracket the change of title at 3 s: 186 frames end at about 2.906 s, and
        // 13 more reach about 3.109 s.
        Seconds(2.9f);
        EXPECT_EQ(turn->_title->text(), "WHO GOES FIRST");
        Seconds(0.2f);
        EXPECT_EQ(turn->_title->text(), playerFirst ? "You go first" : "Sable goes first");
        // Leaves ample room for the arrow's slow last turn, which takes 3.08 s in the example
        // worked out below.
        Seconds(6.0f);
        ASSERT_TRUE(turn->_arrowR->IsResting());
        // The arrow may come to rest after extra full turns, so the angle is brought into one turn
        // first: 540 becomes 180, the player's side, while the ghost's side is 0.
        const float z = turn->_arrowR->transform()->localEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), playerFirst ? 180.0f : 0.0f, 0.5f);
        turn->AwaitGhostSelectPath();
        EXPECT_EQ(turn->_ghostNick->text(), "We wait until the Sable selects a ramp");
        engine::Object::DestroyImmediate(panel);
    }
    // The last turn from 100 degrees to 540 takes 0.7 x 440 x 0.01 s.
    TurnArrowRotation defaults;
    // Setup has to come first because the side decides the angle at which the last turn ends.
    defaults.Setup(true, 3.0f);
    EXPECT_NEAR(defaults.FinalTurnSeconds(100.0f), 3.08f, 1e-3f);
}

// Only the ghost's label is assigned and no ghost data is set. Its existing text must stay and
// also serve as the name in the next title.
TEST_F(FmxTurnPartsTest, WithoutGhostDataTheGhostsSideKeepsItsTexts) {
    engine::GameObject* panel = engine::GameObject::Create("SelectTurn");
    auto* turn = panel->AddComponent<SelectTurn>();
    turn->_ghostNick = Part<engine::Text>("GhostNick", panel);
    turn->_ghostNick->set_text("Rook");
    turn->ShowPanel(false, 3.0f);
    turn->AwaitGhostSelectPath();
    EXPECT_EQ(turn->_ghostNick->text(), "Rook");
    Seconds(3.1f);
    // There is no title label in this panel, so the pending title is read from the field.
    EXPECT_EQ(turn->_titleNext, "Rook goes first");
    auto* label = engine::GameObject::Create("Peeping");
    // The object stays inactive while its parts are added, so the activation below finds the Text
    // already there. Without ghost data that activation clears the old text.
    label->SetActive(false);
    label->AddComponent<engine::Text>()->set_text("old");
    label->AddComponent<UpdatePeepingGhostNick>();
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "");
    MultiplayerReplaysLoader::GhostData = Opponent();
    // Switching the label off and on gives it a new activation in which to pick up the ghost data
    // just set.
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Sable turn. Please wait.");
}

TEST_F(FmxTurnPartsTest, TheRampIsConfirmedByNextOrOnceByTheCountdown) {
    engine::GameObject* panel = engine::GameObject::Create("PathSelector");
    // Kept inactive until ramps, buttons and timer are assigned, so that activation finds them all
    // in place.
    panel->SetActive(false);
    auto* paths = panel->AddComponent<PathSelector>();
    engine::GameObject* standard = engine::GameObject::Create("Standard");
    engine::GameObject* superkick = engine::GameObject::Create("Superkick");
    superkick->transform()->set_position({0.0f, 0.0f, 6.0f});
    paths->_paths = {standard->transform(), superkick->transform()};
    engine::GameObject* gate = engine::GameObject::Create("RampGate");
    // Differs from the second ramp on every axis, which lets the later checks tell that z is taken
    // over from the ramp and x is left alone.
    gate->transform()->set_position({12.0f, 3.0f, 0.0f});
    paths->_movableObjects = {gate->transform()};
    paths->_path2Button = Part<engine::Button>("Superkick", panel);
    paths->_nextButton = Part<engine::Button>("Next", panel);
    paths->_continueTimer = Part<engine::Text>("Timer", panel);
    panel->SetActive(true);
    int confirmed = 0;
    paths->OnNextClick().Add([&confirmed] { ++confirmed; });

    // No button pressed: the countdown confirms the current ramp, once.
    paths->ShowPanel();
    // After 352 frames (5.5 s) the timer shows 4 and nothing is confirmed; another 295 bring the
    // total to about 10.11 s, by which time the confirmation has come. The 11 s wait after that
    // outlasts a whole countdown and must add nothing.
    Seconds(5.5f);
    EXPECT_EQ(paths->_continueTimer->text(), "PLAY\n4");
    EXPECT_EQ(confirmed, 0);
    Seconds(4.6f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(paths->CurrentPath(), 0);
    Seconds(11.0f);
    EXPECT_EQ(confirmed, 1);

    // A ramp button pressed twice only switches; Next confirms, and the countdown no longer does.
    paths->ShowPanel();
    paths->_path2Button->onClick.Invoke();
    // Pressing the ramp that is already chosen must not count as a confirmation.
    paths->_path2Button->onClick.Invoke();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(paths->CurrentPath(), 1);
    EXPECT_FLOAT_EQ(gate->transform()->position().z, 6.0f);
    EXPECT_FLOAT_EQ(gate->transform()->position().x, 12.0f);
    paths->_nextButton->onClick.Invoke();
    EXPECT_EQ(confirmed, 2);
    Seconds(11.0f);
    EXPECT_EQ(confirmed, 2);

    // The draws are random, so only their range is checked, not that both ramps turn up.
    for (int i = 0; i < 20; ++i) {
        paths->RandomSelect();
        EXPECT_TRUE(paths->CurrentPath() == 0 || paths->CurrentPath() == 1);
    }
    // A track without ramps of its own still offers both.
    paths->_paths.clear();
    // The random draws may have left either ramp chosen, so this sets a known one. With an empty
    // list 0 and 1 remain valid, while 2 is ignored and leaves the choice at 1.
    paths->Switch(1);
    EXPECT_EQ(paths->CurrentPath(), 1);
    paths->Switch(2);
    EXPECT_EQ(paths->CurrentPath(), 1);
}

}  // namespace
}  // namespace mx::test
