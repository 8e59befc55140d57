/*
 * Loads the game's real menu scene and checks that the rider setup found there can be played by a
 * JSON script, or waits for the player when there is none. VisitMenu composes the game with an
 * optional script path and returns the menu's order, which the tests then move into the RiderSetup
 * state. Other tests give the script reader faulty or partial input and check the reported fault
 * or the default values. A refused script must leave no RiderSetupScript object in the scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServiceBootstrap.h"
#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinStartOrderPopups.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/setup/RiderSetupScript.h"
#include "src/frame/ui/PopupController.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

// The game's menu scene as the root builds it, played by the script from the rider setup state.
class SetupInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_setup_install_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        settings.logToConsole = false;
        settings.frameDeltaTime = 1.0f / 16.0f;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        OrderActions::ResetRunState();
        // The game itself is not composed here, because the script path differs per test and has
        // to be known first; VisitMenu does that part.
        Singleton<PopupController>::Instance();
    }

    void TearDown() override {
        // Runs while the engine still exists, so that composed services are gone before the engine
        // they work with.
        root::GameRoot::Release();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        OrderActions::ResetRunState();
        std::filesystem::remove_all(folder_);
    }

    // The game composed with this rider setup script (none: no scripted player), and its menu loaded.
    OrderActions* VisitMenu(std::filesystem::path script = {}) {
        root::Substitutes substitutes;
        substitutes.riderSetupScript = std::move(script);
        // No tutorial offer in front of the setup's own popups.
        substitutes.Replace<IStartOrderPopups>(std::make_shared<standin::StandinStartOrderPopups>());
        // The substitutes are moved into the root, so the script path and the replaced service
        // must be set before this call.
        root::GameRoot::Compose(std::move(substitutes));
        root::GameRoot::RegisterScenes();
        AllServiceBootstrap::RegisterAll();  // as the first scene does
        AllServiceBootstrap2::RegisterAll();
        engine::SceneManager::LoadScene(Loader::MenuScene);
        // One frame runs after the load before the order is fetched, which gives the scene's
        // objects their first step.
        runtime_->Step();
        return OrderActions::Instance();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(SetupInstallTest, TheScriptedPlayerTakesTheMenusOwnSetupToComplete) {
    const std::filesystem::path script = folder_ / "rider_setup.json";
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // written out and closed before VisitMenu reads it.
    std::ofstream(script) << R"({"nickname": "Rider07", "jerseyNumber": "7", "jerseyName": "Vega", "buttpatch": 3})";
    OrderActions* order = VisitMenu(script);
    ASSERT_NE(order, nullptr);
    EXPECT_NE(dynamic_cast<FirstRiderSetup*>(order->_riderSetup.Get()), nullptr);
    EXPECT_EQ(order->gameObject()->GetComponent<standin::StandinFirstRiderSetup>(), nullptr);

    order->StartGameState.ChangeState(OrderActions::Conditions::RiderSetup);
    // Ends as soon as the order completes or after 5 seconds of engine time, so the check that
    // follows tells success from running out of time.
    runtime_->RunUntil([] { return OrderActions::IsCompleted(); }, 5.0f);
    EXPECT_TRUE(OrderActions::IsCompleted());
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), "Rider07");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyName), "Vega");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyNo), "7");
}

TEST_F(SetupInstallTest, WithoutAScriptTheSetupWaitsOnItsQuestion) {
    OrderActions* order = VisitMenu();
    order->StartGameState.ChangeState(OrderActions::Conditions::RiderSetup);
    runtime_->RunFor(2.0f);
    EXPECT_FALSE(OrderActions::IsCompleted());
    // After two seconds with nobody pressing anything, exactly one popup is open and the order has
    // not completed.
    EXPECT_EQ(Singleton<PopupController>::Instance()->OpenedCount(), 1);
}

TEST_F(SetupInstallTest, AScriptThatCannotBeReadIsRefusedAtOnceAndLeftOut) {
    // The capture has to exist before the read, or the error would be logged unseen.
    engine::LogCapture log;
    EXPECT_FALSE(RiderSetupScript::Read(folder_ / "missing.json"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot read"));

    VisitMenu(folder_ / "missing.json");
    // The same path given to the root must not create a player for the script either.
    EXPECT_EQ(engine::Object::FindObjectOfType<RiderSetupScript>(), nullptr);
}

TEST_F(SetupInstallTest, AScriptOfTheWrongTypesOrRangesIsRefusedWithItsFault) {
    // The fault is a fragment looked for inside the error, so the wording around it may change
    // freely.
    struct Case {
        std::string text;
        std::string fault;
    };
    // Limits are tested just past their edge: four characters against 3 for the number, thirteen
    // against 12 for the jersey name, and -1 and 5 around the range 0 to 4. The very long nickname
    // must end in the ordinary length message. Wrong JSON types are refused rather than converted,
    // so 7 is no text and 1.5 is no whole number.
    const std::vector<Case> cases = {
        {"[1, 2]", "is not a JSON object"},
        {R"({"nickname": "Vega)", "is not a JSON object"},
        {R"({"nickname": 7})", "\"nickname\" that is not text"},
        {R"({"nickname": ")" + std::string(100000, 'a') + "\"}", "12 is max chars amount"},
        {R"({"nickname": "7up"})", "First char should be letter"},
        {R"({"nickname": "Al"})", "3 is min chars amount"},
        {R"({"jerseyNumber": 7})", "\"jerseyNumber\" that is not text"},
        {R"({"jerseyNumber": "1234"})", "\"jerseyNumber\" longer than 3 characters"},
        {R"({"jerseyName": "ABCDEFGHIJKLM"})", "\"jerseyName\" longer than 12 characters"},
        {R"({"buttpatch": "two"})", "\"buttpatch\" that is not a whole number"},
        {R"({"buttpatch": 1.5})", "\"buttpatch\" that is not a whole number"},
        {R"({"buttpatch": -1})", "\"buttpatch\" outside 0 to 4"},
        {R"({"buttpatch": 5})", "\"buttpatch\" outside 0 to 4"},
    };
    for (const Case& c : cases) {
        // Shortened because one of the cases is over 100000 characters long and would flood a
        // failure message.
        SCOPED_TRACE(c.text.substr(0, 60));
        // A new string per case keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_FALSE(RiderSetupScript::Parse(c.text, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }

    // Through the root: logged with the file's name and never played.
    std::ofstream(folder_ / "bad.json") << R"({"nickname": "Vega", "buttpatch": -3})";
    engine::LogCapture log;
    EXPECT_FALSE(RiderSetupScript::Read(folder_ / "bad.json"));
    // Read puts the file's name in front of the fault that Parse reports, so the log tells which
    // script was refused.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "bad.json has a \"buttpatch\" outside 0 to 4"));
    VisitMenu(folder_ / "bad.json");
    EXPECT_EQ(engine::Object::FindObjectOfType<RiderSetupScript>(), nullptr);
}

TEST_F(SetupInstallTest, EveryFieldOfAScriptMayBeLeftOut) {
    std::string error;
    // In UTF-8 each of these Cyrillic letters takes two bytes, so the rule about the first letter
    // has to look at characters rather than single ASCII bytes. The value 4 is the highest
    // accepted butt patch.
    const auto partial = RiderSetupScript::Parse(R"({"nickname": "Марта", "buttpatch": 4})", error);
    ASSERT_TRUE(partial) << error;
    EXPECT_EQ(partial->nickname, "Марта") << "a name may start with a letter of any alphabet";
    EXPECT_EQ(partial->buttpatch, 4);
    // A number left out of the script becomes "1", not an empty text.
    EXPECT_EQ(partial->jerseyNumber, "1");
    // An empty object is a valid script, unlike text that is no JSON object, and selects butt
    // patch 0.
    const auto empty = RiderSetupScript::Parse("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->buttpatch, 0);
}

}  // namespace
}  // namespace mx::test
