// The game's main job: start the embedded local backend, compose the game in its root, then run the
// real start-up headless on the virtual clock (first scene, splash, menu and the start-game order) until
// the order completes or the time bound runs out. `mx_game --help` for the command line.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "app/game/CommandLine.h"
#include "app/game/EmbeddedBackend.h"
#include "app/game/GameView.h"
#include "app/game/MainJobDivisionCard.h"
#include "app/game/MainJobRace.h"
#include "app/game/MainJobSearch.h"
#include "app/game/MainJobSpin.h"
#include "app/game/MainJobTutorial.h"
#include "app/game/MainJobResults.h"
#include "app/game/RideMode.h"
#include "app/game/RunDebugSettings.h"
#include "app/root/GameRoot.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/bundles/Resources.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequestSystem.h"
#include "src/content/Loader.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/setup/RiderSetupScript.h"

namespace {

// What the run saw, for its exit code.
struct RunProgress {
    bool splashLoaded = false;
    bool menuLoaded = false;
    bool raceEntered = false;
    bool raceRefused = false;
};

// Requests still open when the run ends (a coin grant, a profile upload) are answered before exit, for
// at most this many seconds of game time; the server would otherwise see them only on the next run.
constexpr float kDrainSeconds = 10.0f;

void DrainRequests(engine::Runtime& runtime, engine::web::WebRequestSystem& web) {
    const float until = engine::Time::time() + kDrainSeconds;
    // At least one frame: a reply taken in the last frame (a fast server's) resumes its caller only in
    // the next, and the log must not depend on the server's speed.
    do {
        web.WaitForReplies(100);
        engine::MainThreadDispatcher::WaitForWorkers();
        runtime.Step();
    } while (web.activeCount() > 0 && engine::Time::time() < until);
    if (web.activeCount() > 0) {
        engine::Debug::LogWarning(engine::Str("Exit: ", web.activeCount(), " requests still open after ", kDrainSeconds,
                                              " s; they are dropped"));
    }
}

// A release run's start-game order stops on the tutorial offer, the player's first question.
bool WaitsOnThePlayer() {
    const mx::OrderActions* order = mx::OrderActions::Instance();
    return order != nullptr && order->CurrentState() == mx::OrderActions::Conditions::TutorialsOffer;
}

int RunGame(float seconds, const std::filesystem::path& persistent, const std::filesystem::path& data, bool release,
            mx::app::GameView& view) {
    mx::app::EmbeddedBackend server;
    if (!server.Start(persistent / "local_backend", data)) return EXIT_FAILURE;

    const std::filesystem::path debugFile = persistent / mx::app::RunDebugSettings::FileName;
    if (release) {
        engine::Debug::Log("Release run: no debug settings file; the shipped switches stay");
    } else {
        mx::app::RunDebugSettings::Write(debugFile);
    }
    // A new player's rider setup is played from this script (written with a default rider when missing).
    const std::filesystem::path riderScript = persistent / mx::app::RunDebugSettings::RiderSetupFileName;
    mx::root::Substitutes substitutes;
    if (mx::app::RunDebugSettings::WriteRiderSetupScript(riderScript)) {
        // Checked now: a bad script would leave the setup waiting for the whole run.
        if (!mx::RiderSetupScript::Read(riderScript)) return 2;
        substitutes.riderSetupScript = riderScript;
    }

    mx::root::GameRoot::Compose(std::move(substitutes));
    mx::root::GameRoot::RegisterScenes();

    RunProgress progress;
    auto onLoaded = engine::SceneManager::sceneLoaded.Add(
        [&progress, debugFile, release](engine::Scene scene, engine::LoadSceneMode) {
            engine::Debug::Log("Scene loaded: " + scene.name());
            // After the first scene's wakes: DebugConfigs has read the shipped release settings by then.
            if (scene.name() == mx::root::GameRoot::FirstScene && !release) {
                mx::app::RunDebugSettings::Apply(debugFile);
            }
            if (scene.name() == mx::Loader::SplashScene) progress.splashLoaded = true;
            if (scene.name() == mx::Loader::MenuScene) progress.menuLoaded = true;
            if (scene.name() == mx::Loader::LevelScene) {
                mx::app::MainJobSearch::OnTrackSceneLoaded();
                mx::app::MainJobRace::OnTrackSceneLoaded();
                mx::app::MainJobResults::OnTrackSceneLoaded();
            }
            if (scene.name() == mx::Loader::TutorialScene && !release)
                mx::app::MainJobTutorial::OnTutorialSceneLoaded(scene);
        });

    int result = EXIT_SUCCESS;
    {
        if (!engine::SceneManager::LoadSceneAsync(mx::root::GameRoot::FirstScene)) {
            engine::Debug::LogError("Start-up failed: the first scene does not load");
            result = EXIT_FAILURE;
        } else {
            auto* runtime = engine::Runtime::Current();
            auto& web = runtime->GetSystem<engine::web::WebRequestSystem>();
            // Frames on the virtual clock. Before each frame the open requests' replies and the workers'
            // results are waited for, so each lands in the same frame every run whatever the server's
            // speed. The wait is bounded: a server that hangs costs determinism, not the run.
            // A person's frames follow the real clock: they never wait long for a reply.
            int replyWaitMs = view.interactive() ? 5 : 10000;
            // In the window the person rides the race; the run lasts until the window closes.
            mx::app::MainJobRace::set_ScriptedRider(!view.interactive());
            mx::app::MainJobTutorial::set_ScriptedPlayer(!view.interactive());
            if (view.interactive()) seconds = std::numeric_limits<float>::infinity();
            // A release run ends on the tutorial offer; otherwise the menu's completed order leads into the race.
            const auto done = [release, &progress, &view] {
                // A person plays until the window closes; a screenshot's run goes on to its time.
                if (view.interactive() || view.mode() == mx::app::GameView::Mode::Screenshot) return false;
                if (release) return mx::OrderActions::IsCompleted() || WaitsOnThePlayer();
                return (mx::app::MainJobResults::Complete() && mx::app::MainJobSpin::Finished()) ||
                       progress.raceRefused || mx::app::MainJobDivisionCard::Failed();
            };
            // The bound is on the unscaled clock: a game left at time scale 0 still ends its run.
            while (!done() && engine::Time::unscaledTime() < seconds) {
                // A new player's order offers the first tutorial in the menu; the run plays it first.
                if (!release) mx::app::MainJobTutorial::Frame();
                if (!release && !progress.raceEntered && mx::OrderActions::IsCompleted()) {
                    progress.raceEntered = true;
                    // Through the menu's match entry: the opponent search, then the race against its ghost.
                    progress.raceRefused = !mx::app::MainJobSearch::Enter();
                }
                if (!release) mx::app::MainJobSearch::Update();
                // The road ends with the spin wheel after the series' results.
                if (!release && mx::app::MainJobResults::Settled()) mx::app::MainJobSpin::Frame();
                if (!web.WaitForReplies(replyWaitMs) && replyWaitMs > 5) {
                    engine::Debug::LogWarning("A request had no reply after 10 s; frames no longer wait for replies");
                    replyWaitMs = 5;
                }
                engine::MainThreadDispatcher::WaitForWorkers();
                if (!view.Frame(*runtime)) break;
            }
            const bool completed = mx::OrderActions::IsCompleted();
            const bool waiting = !completed && release && WaitsOnThePlayer();
            DrainRequests(*runtime, web);
            mx::app::MainJobResults::LogBalancesAfter();
            engine::Debug::Log(engine::Str("Headless run finished after ", runtime->frameCount(), " frames, ",
                                           engine::Time::time(), " s"));
            if (view.mode() == mx::app::GameView::Mode::Screenshot) {
                result = view.captured() ? EXIT_SUCCESS : EXIT_FAILURE;
            } else if (!progress.splashLoaded || !progress.menuLoaded) {
                engine::Debug::LogError(std::string("Start-up failed: the ") +
                                        (progress.splashLoaded ? "menu" : "splash") + " scene was never loaded");
                result = EXIT_FAILURE;
            } else if (view.interactive()) {
                engine::Debug::Log("Window closed");
            } else if (waiting) {
                engine::Debug::Log(
                    "Start-up complete: the menu's start-game order waits on the player's tutorial offer");
            } else if (!completed) {
                engine::Debug::LogError(
                    engine::Str("Start-up failed: the start-game order did not complete within ", seconds, " s"));
                result = EXIT_FAILURE;
            } else {
                engine::Debug::Log("Start-up complete: the start-game order reached Complete in the menu");
                if (!release && !mx::app::MainJobRace::Finished()) {
                    engine::Debug::LogError(engine::Str("Race failed: no finish within ", seconds, " s"));
                    result = EXIT_FAILURE;
                } else if (!release) {
                    engine::Debug::Log(
                        engine::Str("Race complete: finished in ", mx::app::MainJobRace::RaceTime(), " s"));
                    if (!mx::app::MainJobResults::Settled()) {
                        engine::Debug::LogError(engine::Str("Series failed: not settled within ", seconds, " s"));
                        result = EXIT_FAILURE;
                    } else if (!mx::app::MainJobSpin::Spun()) {
                        engine::Debug::LogError("Spin wheel failed: no spin after the race");
                        result = EXIT_FAILURE;
                    }
                }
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
        const mx::app::GameOptions& o = *command.options;
        std::string why;
        std::unique_ptr<mx::app::GameView> view =
            !o.screenshot.empty()
                ? mx::app::GameView::Screenshot(o.screenshot, o.screenshotAt, &why)
                : mx::app::GameView::Open(
                      o.window ? mx::app::GameView::Mode::Window : mx::app::GameView::Mode::Headless, &why);
        if (!view) {
            std::cerr << "mx_game: " << (o.window ? "--window" : "--screenshot") << " needs a display: " << why << "\n";
            return EXIT_FAILURE;
        }
        // A screenshot later than the run's bound still gets its frame.
        const float bound = o.screenshot.empty() ? seconds : std::max(seconds, o.screenshotAt + 1.0f);
        result = RunGame(bound, persistent, data, o.release, *view);
        view.reset();
        // Services hold engine objects (the push-messaging service unsubscribes from the engine's
        // messaging in its destructor), so they go while the engine is still there.
        mx::root::GameRoot::Release();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        // The built-in resources hold their bundles in a static whose destructor would otherwise run after
        // the bundle list it reports to has gone.
        engine::Resources::UnloadAll();
    }
    return result;
}
