/*
 * Runs the startup components inside an engine runtime, stepping frames by hand. The first group
 * talks to a local backend: a reply travels through the web system to its handler, which sets a
 * static flag and opens a real popup found through the service container. The second group
 * restarts the runtime with chosen hardware values and checks grading, stored settings, the beta
 * notice and the download indicator. Static flags, registered services and stored preferences
 * outlast single objects, so the tests set and reset them explicitly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Waits.h"
#include "engine/ui/TextGraphic.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/BackendSettings.h"
#include "src/account/ProfileServerCommands.h"
#include "src/content/tuning/AppVersion.h"
#include "src/content/tuning/BetaVersion.h"
#include "src/content/tuning/CheckSettings.h"
#include "src/frame/GameSettingsController.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/content/tuning/ParamsChecker.h"
#include "src/content/tuning/StartupPopups.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/TwinablePopupsActions.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

// Keeps a routine running until someone stops it.
class Busy : public engine::MonoBehaviour {
public:
    void Start() override { StartCoroutine(Spin()); }
    engine::Routine Spin() {
        while (true) {
            ++steps;
            // Yields until a later frame, so the counter grows only while frames are stepped and
            // the routine is alive.
            co_await nullptr;
        }
    }
    int steps = 0;
};

// The checks against the local backend, with the real popups.
class StartupComponentsTest : public HoldersFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, then the backend, because the port and base address below
        // exist only once the server is running.
        HoldersFixture::SetUp();
        StartBackend(content_);
        BackendSettings local;
        local.accountPort = server_->Port();
        BackendSettings::Set(local);
        ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
        // Registered under the interface, so the handlers reach the real popups and the tests can
        // inspect the objects they create.
        AllServices::Container().RegisterSingle<IStartupPopups>(
            std::shared_ptr<IStartupPopups>(std::make_shared<StartupPopups>()));
        AppVersion::isEqual = true;
        Maintenancece::ShutDownServer = false;
    }
    void TearDown() override {
        // Container, address and flags are process-wide. They are cleared before the base fixture
        // goes down, so nothing from this test is left registered for the next one.
        AllServices::Container().Clear();
        ProfileServerCommands::_сonnectionServerGame.clear();
        BackendSettings::Reset();
        AppVersion::isEqual = true;
        Maintenancece::ShutDownServer = false;
        HoldersFixture::TearDown();
    }
    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    // The marker for a missing text differs from an empty string, so a check for an emptied
    // message cannot pass merely because the object has no text.
    static std::string TextOf(engine::Object* object) {
        auto* text = dynamic_cast<engine::TextGraphic*>(object);
        return text ? text->text() : "<none>";
    }
    engine::LogCapture log;
};

TEST_F(StartupComponentsTest, EachGameServiceAddressAsksTheStatusAndOnlyADownServerShutsTheGameDown) {
    struct Case {
        const char* what;
        int status;
        const char* body;  // nullptr: the backend's own answer
        bool running;
        bool shutDown;
    };
    const Case cases[] = {
        {"200 running", 200, nullptr, true, false},
        {"404", 404, "{}", true, false},
        {"200 not running", 200, nullptr, false, true},
        {"503", 503, "{}", true, true},
        {"500", 500, "{}", true, true},
    };
    // Called once before the loop. From here on, assigning a game service address is what triggers
    // the status request.
    Maintenancece::Listen();
    auto& web = runtime_->GetSystem<engine::web::WebRequestSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Maintenancece::ShutDownServer = false;
        server_->SetRunning(c.running);
        // Scripts are dropped first, since a row with a null body relies on the backend's own
        // answer and a script left from an earlier row would replace it.
        server_->ClearScripts();
        if (c.body) server_->Script("GET", "/status", Answer(c.status, c.body));
        // A new routine for each row, because a shutdown row stops the one it was given.
        auto* busy = engine::GameObject::Create("Busy")->AddComponent<Busy>();
        // Lets Start run, so the routine is already spinning when the reply arrives.
        runtime_->Step();
        // Requests add up over the rows, so the wait below compares against the count taken here
        // instead of a fixed number.
        const int asked = static_cast<int>(server_->Requests("/status").size());
        ProfileServerCommands::AssignGameServiceUrl(server_->BaseUrl());
        ASSERT_TRUE(Pump([&] { return static_cast<int>(server_->Requests("/status").size()) > asked; }));
        // Judged once the reply is in and its handler has run, however slowly the server answers.
        ASSERT_TRUE(Pump([&] { return web.activeCount() == 0; })) << "the status reply arrives";
        runtime_->Step();
        EXPECT_EQ(Maintenancece::ShutDownServer, c.shutDown);
        // Measured after the reply was handled. Two further frames must advance a live routine,
        // while a stopped one keeps its count.
        const int before = busy->steps;
        runtime_->Step();
        runtime_->Step();
        EXPECT_EQ(busy->steps > before, !c.shutDown);  // a shutdown stops every routine
        engine::Object::DestroyImmediate(busy->gameObject());
    }
    // The server notice was shown (once per shutdown) with its message emptied.
    auto* notice = engine::Object::FindObjectOfType<StandardPopup>();
    // Fatal checks, because the pointer and the first optional object are used right after.
    ASSERT_NE(notice, nullptr);
    ASSERT_GE(notice->optionalObjects().size(), 1u);
    EXPECT_EQ(TextOf(notice->optionalObjects()[0].Get()), "");
}

TEST_F(StartupComponentsTest, AnOlderAppClosesTheGateAndTheStoreOfferOpensTheStorePage) {
    // 99.0 is meant to be above the running app's version, while the general 1.0 is not; the offer
    // therefore also shows that the platform entry is the one that counts.
    server_->Script("GET", "/version", Answer(200, R"({"version":"1.0","platform_version":{"android":"99.0"}})"));
    engine::GameObject::Create("Checks")->AddComponent<AppVersion>();
    // SetUp left the flag true, so its change marks the moment the reply was handled.
    ASSERT_TRUE(Pump([] { return !AppVersion::isEqual; }));
    runtime_->Step();
    auto* offer = engine::Object::FindObjectOfType<StandardPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_GE(offer->optionalObjects().size(), 2u);
    EXPECT_EQ(TextOf(offer->optionalObjects()[0].Get()), "99.0");
    EXPECT_EQ(TextOf(offer->optionalObjects()[1].Get()), "Current version: " + engine::Application::version());
    ASSERT_NE(offer->yesButton(), nullptr);
    // Pressing the button runs the callback that was passed along with the offer, which covers the
    // whole path from the reply to the opened page.
    offer->yesButton()->onClick.Invoke();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=com.brundal.korvo");
}

class DeviceGradingTest : public HoldersFixture {
protected:
    void Restart(int graphicsMemory, int width, int height, int processors) {
        // The old runtime is destroyed before the new one is built, so two never exist side by
        // side. Pointers to its objects are invalid afterwards.
        runtime_.reset();
        engine::RuntimeSettings settings;
        // The same folder is used across restarts, which is how preferences stored in one run are
        // found in the next.
        settings.persistentDataPath = persistent_.string();
        settings.dataPath = shipped_.string();
        settings.logToConsole = false;
        settings.graphicsMemorySize = graphicsMemory;
        settings.screenWidth = width;
        settings.screenHeight = height;
        settings.processorCount = processors;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
};

TEST_F(DeviceGradingTest, TheGradeSetsTheFrameRateAndAStoredQualitySurvives) {
    Restart(512, 2400, 1080, 8);  // p = 4096: grade 2, graded on the device's own height
    auto* checks = engine::GameObject::Create("Checks")->AddComponent<CheckSettings>();
    // Read before the first step: 30 is already set when the component is added, and the grade
    // replaces it during the following frame.
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);  // until the grade is known
    runtime_->Step();
    EXPECT_EQ(checks->currentDeviceGrade(), 2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // With nothing stored yet, the grade itself becomes the stored quality level.
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::QualityLevel), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // The screen is narrowed to 1365 x 614 as well, in the same step as the grading.
    EXPECT_EQ(engine::Screen::width(), 1365);
    EXPECT_EQ(engine::Screen::height(), 614);

    // Deliberately different from the coming grade of 3, so the checks can tell a kept choice from
    // a newly graded one.
    PrefsHelper::SetInt(PrefsKeys::QualityLevel, 1);
    Restart(2048, 1280, 720, 4);  // grade 3 whatever the screen
    // Fetched anew, because the earlier component went away with its runtime.
    checks = engine::GameObject::Create("Checks")->AddComponent<CheckSettings>();
    runtime_->Step();
    EXPECT_EQ(checks->currentDeviceGrade(), 3);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::QualityLevel), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(DeviceGradingTest, SettingsReadsAndTheirDefaults) {
    // No quality is stored at this point, so the read falls back to the engine's current level.
    // Sensitivity and stabilisation fall back to 2.
    engine::QualitySettings::SetQualityLevel(4);
    EXPECT_EQ(GameSettingsController::LatestSettedQuality(), 4);
    EXPECT_EQ(GameSettingsController::LatestSettedSens(), 2);
    EXPECT_EQ(GameSettingsController::LatestSettedStab(), 2);
    EXPECT_FALSE(GameSettingsController::IsAccelOnRightSide());
    PrefsHelper::SetInt(PrefsKeys::QualityLevel, 1);
    PrefsHelper::SetInt(PrefsKeys::SenseValue, 5);
    // A stored zero is a real value: the read gives 0 and not the default of 2.
    PrefsHelper::SetInt(PrefsKeys::Stabilization, 0);
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 0);
    EXPECT_EQ(GameSettingsController::LatestSettedQuality(), 1);
    EXPECT_EQ(GameSettingsController::LatestSettedSens(), 5);
    EXPECT_EQ(GameSettingsController::LatestSettedStab(), 0);
    EXPECT_FALSE(GameSettingsController::IsAccelOnRightSide());
    // Any non-zero number should read as true; 3 shows that the test is not for exactly 1.
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 3);
    EXPECT_TRUE(GameSettingsController::IsAccelOnRightSide());
}

TEST_F(DeviceGradingTest, TheBetaNoticeShowsOncePerRunAndOnlyWithItsSwitchOn) {
    auto* root = engine::GameObject::Create("BetaNotice");
    // Starts hidden, so its active state tells whether the notice was shown.
    root->SetActive(false);
    auto* actions = engine::GameObject::Create("ScenePopups")->AddComponent<TwinablePopupsActions>();
    TwinablePopupObject entry;
    entry._popup = TwinablePopup::BetaVersion;
    // Ties the popup kind to the root object; showing that kind activates the root.
    entry._transforms = {root->transform()};
    actions->Popups = {entry};
    auto* beta = engine::GameObject::Create("Beta")->AddComponent<BetaVersion>();
    // The flag is static and may be set already, so it is cleared here and again at the end.
    BetaVersion::_popupShowed = false;

    // With the switch off the call shows nothing and does not use up the one showing, since the
    // next call still succeeds.
    beta->ShowBetaPopup();  // switch off
    EXPECT_FALSE(root->activeSelf());
    beta->NeedToShowBetaPopup = true;
    beta->ShowBetaPopup();
    EXPECT_TRUE(root->activeSelf());
    // Hidden by hand, so that a second showing would be noticed.
    root->SetActive(false);
    beta->ShowBetaPopup();
    EXPECT_FALSE(root->activeSelf());
    BetaVersion::_popupShowed = false;
}

TEST_F(DeviceGradingTest, TheDownloadIndicatorShowsOnlyForTheTuningFile) {
    auto* shown = engine::GameObject::Create("Downloaded");
    auto* host = engine::GameObject::Create("Checker");
    // The host is inactive while the component is added, so the target is assigned before
    // activation wakes the component and hides the indicator.
    host->SetActive(false);
    host->AddComponent<ParamsChecker>()->ToShow = shown;
    host->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());
    // A finished download of another file must leave the indicator hidden; the event's path
    // decides.
    EventManager::Instance().Invoke(DownloadSuccess("/json/mx_texts.json"));
    EXPECT_FALSE(shown->activeSelf());
    EventManager::Instance().Invoke(DownloadSuccess("/json/mx_parameters.json"));
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace mx::test
