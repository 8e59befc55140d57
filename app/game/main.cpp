// The game's main job: start the embedded local backend, install every built subsystem, then run the
// real start-up headless on the virtual clock (first scene, splash, menu and the start-game order) until
// the order completes or the time bound runs out. `mx_game --help` for the command line.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/game/CommandLine.h"
#include "app/game/EmbeddedBackend.h"
#include "app/game/RideMode.h"
#include "app/game/RunDebugSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/bundles/Resources.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/AccountInstall.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/currency/CurrencyInstall.h"
#include "src/account/economy/EconomyInstall.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/ProfileInstall.h"
#include "src/account/sync/SyncInstall.h"
#include "src/content/ContentInstall.h"
#include "src/content/ContentScenes.h"
#include "src/content/Loader.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/content/tuning/TuningInstall.h"
#include "src/customization/CustomizationInstall.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/OrderInstall.h"
#include "src/frame/order/ui/OrderUiInstall.h"
#include "src/frame/popups/PopupsInstall.h"
#include "src/frame/settings/SettingsInstall.h"
#include "src/frame/setup/RiderSetupScript.h"
#include "src/frame/setup/SetupInstall.h"
#include "src/frame/ui/FrameUiInstall.h"
#include "src/levels/LevelsInstall.h"
#include "src/presentation/PresentationInstall.h"
#include "src/race/RaceInstall.h"
#include "src/race/scoring/ScoringInstall.h"
#include "src/rewards/RewardsInstall.h"
#include "src/social/SocialInstall.h"

namespace {

// Sits in the first scene and reports that the loop is alive.
class FirstSceneStarter : public engine::MonoBehaviour {
public:
    void Start() override { engine::Debug::Log("First scene started: " + gameObject()->scene().name()); }
    void Update() override { ++frames_; }
    void OnDestroy() override {
        engine::Debug::Log(engine::Str("First scene ran ", frames_, " frames, ", engine::Time::time(), " s"));
    }

private:
    int frames_ = 0;
};

// What the run saw, for its exit code.
struct RunProgress {
    bool splashLoaded = false;
    bool menuLoaded = false;
};

// The services each subsystem owns, before the first scene. Content first: the order's install only
// puts stand-ins where the container is still empty, so it comes last.
void InstallSubsystems() {
    mx::ContentInstall::Install();
    mx::HoldersInstall::Install();  // the content holders, the bundle catalogue and the main group's handler
    mx::RaceInstall::Install();     // the race series factory the scene loader builds its own series with
    mx::ScoringInstall::Install();  // the trick catalogue as the login sync reads it
    mx::LevelsInstall::Install();
    mx::AccountInstall::Install();
    mx::SyncInstall::Install();           // the login sync: before the currency and profile installs fill the gaps
    mx::CustomizationInstall::Install();  // the rider setup's services and the garage's stand-ins
    mx::CurrencyInstall::Install();
    mx::TuningInstall::Install();   // tuning holder (also the economy's tuning), start-up checks
    mx::EconomyInstall::Install();  // refill bookkeeping, low-fuel popup; the menu's refill timers:
    mx::ContentScenes::AddToScene(mx::Loader::MenuScene, [](engine::Scene) { mx::EconomyInstall::AddRefillTimers(); });
    mx::ProfileInstall::Install();
    mx::InstallFrameUi();
    mx::OrderUiInstall::Install();
    mx::PopupsInstall::Install();  // the refill timers' gate; the popup gate of the menu and track scenes:
    for (const char* scene :
         {mx::Loader::MenuScene, mx::Loader::LevelScene, mx::Loader::TutorialScene, mx::Loader::PracticeScene}) {
        mx::ContentScenes::AddToScene(scene, mx::PopupsInstall::AddGate);
    }
    mx::RewardsInstall::RegisterStandIns();  // after the economy's: the shop popup in place of its gate
    mx::SocialInstall::RegisterStandIns();
    mx::PresentationInstall::RegisterStandIns();
    mx::SettingsInstall::Install();  // the settings popup
    mx::SetupInstall::Install();
    // The menu's first rider setup in place of the order's stand-in.
    mx::ContentScenes::AddToScene(mx::Loader::MenuScene, mx::SetupInstall::BuildIntoMenu);
    mx::OrderInstall::Install();
    engine::Debug::Log("Subsystems installed");
}

int RunGame(float seconds, const std::filesystem::path& persistent, const std::filesystem::path& data) {
    mx::app::EmbeddedBackend server;
    if (!server.Start(persistent / "local_backend", data)) return EXIT_FAILURE;

    const std::filesystem::path debugFile = persistent / mx::app::RunDebugSettings::FileName;
    mx::app::RunDebugSettings::Write(debugFile);
    // A new player's rider setup is played from this script (written with a default rider when missing).
    const std::filesystem::path riderScript = persistent / mx::app::RunDebugSettings::RiderSetupFileName;
    if (mx::app::RunDebugSettings::WriteRiderSetupScript(riderScript)) {
        // Checked now: a bad script would leave the setup waiting for the whole run.
        if (!mx::RiderSetupScript::Read(riderScript)) return 2;
        mx::SetupInstall::UseScript(riderScript);
    }

    InstallSubsystems();
    mx::ContentScenes::Register();

    RunProgress progress;
    auto onLoaded =
        engine::SceneManager::sceneLoaded.Add([&progress, debugFile](engine::Scene scene, engine::LoadSceneMode) {
            engine::Debug::Log("Scene loaded: " + scene.name());
            // After the first scene's wakes: DebugConfigs has read the shipped release settings by then.
            if (scene.name() == "FirstScene") mx::app::RunDebugSettings::Apply(debugFile);
            if (scene.name() == mx::Loader::SplashScene) progress.splashLoaded = true;
            if (scene.name() == mx::Loader::MenuScene) {
                progress.menuLoaded = true;
                // The menu's currency accounts, which the login sync merges into.
                if (mx::CurrencyController::Instance() == nullptr)
                    engine::GameObject::Create("CurrencyController")->AddComponent<mx::CurrencyController>();
            }
        });

    engine::SceneManager::RegisterScene("FirstScene", [](engine::Scene) {
        engine::GameObject* starter = engine::GameObject::Create("FirstLoad");
        starter->AddComponent<FirstSceneStarter>();
        // The two start-up groups of the service container, in the order the subsystems filled them.
        engine::GameObject* services = engine::GameObject::Create("AllServices");
        services->AddComponent<mx::AllServiceBootstrap>();
        services->AddComponent<mx::AllServiceBootstrap2>();
        // The scene loader (which goes on to the splash), the debug switches and the game dictionary.
        mx::ContentScenes::BuildFirstScene();
    });

    int result = EXIT_SUCCESS;
    {
        if (!engine::SceneManager::LoadSceneAsync("FirstScene")) {
            engine::Debug::LogError("Start-up failed: the first scene does not load");
            result = EXIT_FAILURE;
        } else {
            auto* runtime = engine::Runtime::Current();
            auto& web = runtime->GetSystem<engine::web::WebRequestSystem>();
            // Frames on the virtual clock. Before each frame the open requests' replies and the workers'
            // results are waited for, so each lands in the same frame every run whatever the server's
            // speed. The wait is bounded: a server that hangs costs determinism, not the run.
            int replyWaitMs = 10000;
            while (!mx::OrderActions::IsCompleted() && engine::Time::time() < seconds) {
                if (!web.WaitForReplies(replyWaitMs) && replyWaitMs > 5) {
                    engine::Debug::LogWarning("A request had no reply after 10 s; frames no longer wait for replies");
                    replyWaitMs = 5;
                }
                engine::MainThreadDispatcher::WaitForWorkers();
                runtime->Step();
            }
            const bool completed = mx::OrderActions::IsCompleted();
            engine::Debug::Log(engine::Str("Headless run finished after ", runtime->frameCount(), " frames, ",
                                           engine::Time::time(), " s"));
            if (!progress.splashLoaded || !progress.menuLoaded) {
                engine::Debug::LogError(std::string("Start-up failed: the ") +
                                        (progress.splashLoaded ? "menu" : "splash") + " scene was never loaded");
                result = EXIT_FAILURE;
            } else if (!completed) {
                engine::Debug::LogError(
                    engine::Str("Start-up failed: the start-game order did not complete within ", seconds, " s"));
                result = EXIT_FAILURE;
            } else {
                engine::Debug::Log("Start-up complete: the start-game order reached Complete in the menu");
            }
        }
    }
    engine::SceneManager::sceneLoaded.Remove(onLoaded);
    server.LogRunSummary();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const mx::app::CommandLine::Result command = mx::app::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!command.options) return command.exitCode;
    engine::log::SetLevel(command.options->logLevel);
    if (command.options->ride) return mx::app::RunRideMode(*command.options->ride);
    int result = EXIT_FAILURE;
    {
        engine::RuntimeSettings settings;
        engine::Runtime runtime(settings);
        const float seconds = command.options->seconds;
        const std::filesystem::path persistent = engine::Application::persistentDataPath();
        const std::filesystem::path data = engine::Application::dataPath();
        engine::Debug::Log("Persistent folder " + persistent.string() + ", shipped data " + data.string());
        result = RunGame(seconds, persistent, data);
        // The push-messaging service unsubscribes from the engine's messaging in its destructor, so it
        // goes while the engine is still there, not among the static destructors at exit.
        mx::AllServices::Container().RegisterSingle<mx::CloudMessagesService>(nullptr);
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        // The built-in resources hold their bundles in a static whose destructor would otherwise run after
        // the bundle list it reports to has gone.
        engine::Resources::UnloadAll();
    }
    return result;
}
