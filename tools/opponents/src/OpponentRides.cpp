/*
 * Runs the game without a player to read its levels catalogue and to record rides. Both jobs build
 * a ComposedGame on the work folder, step its runtime until the wanted result appears or a time
 * limit passes, and tear it down again on return. ReadCatalogue yields the tracks that are then
 * handed one at a time to RideTrack, at a speed from SpeedOf. The game keeps state in singletons
 * and statics, so only one ComposedGame may exist at a time, and the work folder must hold nothing
 * worth keeping.
 */
#include "tools/opponents/src/OpponentRides.h"

#include <cstdio>
#include <memory>
#include <set>

#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/content/Loader.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/levels/Division.h"
#include "src/levels/LevelRideScript.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/ReplayRecorder.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx::opponents {

namespace {

// A fresh engine on its own persistent folder with the game composed; released on destruction.
class ComposedGame {
public:
    // Starts from an emptied folder so that no saved preference or progress of the ride before can
    // change this one. Both folders must be set before EngineSettings reads the substitutes, and
    // the runtime is created before the game is composed on it.
    ComposedGame(const std::filesystem::path& data, const std::filesystem::path& work) {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
        substitutes_.persistentFolder = work;
        substitutes_.dataFolder = data;
        engine::RuntimeSettings settings = root::GameRoot::EngineSettings(substitutes_);
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        // These are static and outlive a single game, so the input flag, the input state and the
        // last crash position of the previous ride are cleared by hand.
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        CrashMXController::HasLatestCrashPosition = false;
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
    }
    // Goes backwards through the set-up: the game is released while the runtime still exists, the
    // two stores are closed, and the folder is deleted last, when they no longer use it.
    ~ComposedGame() {
        root::GameRoot::Release();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(substitutes_.persistentFolder, ignored);
    }
    engine::Runtime& runtime() { return *runtime_; }

private:
    // Declared first, so it is constructed before the runtime and destroyed after it, and covers
    // the whole life of the game.
    engine::LogCapture quiet_;
    root::Substitutes substitutes_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace

float OpponentRides::SpeedOf(int skill, int skills) {
    // From 13 m/s for the slowest to the scripted rider's own speed for the best.
    if (skills <= 1) return LevelRideScript::kTargetSpeed;
    const float slowest = 13.0f;
    return slowest +
           (LevelRideScript::kTargetSpeed - slowest) * static_cast<float>(skill - 1) / static_cast<float>(skills - 1);
}

bool OpponentRides::ReadCatalogue(const std::filesystem::path& dataFolder, const std::filesystem::path& work,
                                  std::vector<CatalogueDivision>& divisions, std::vector<CatalogueLevel>& tracks) {
    ComposedGame game(dataFolder, work);
    LoadedBundlesJson* bundles = LoadedBundlesJson::Instance();
    LoadedLevelsJson::Instance();
    MenuLevels* menus = MenuLevels::Instance();
    // Loading advances only while frames run. The wait also ends after its limit of 30, which is
    // why the menu state is tested again below.
    game.runtime().RunUntil([&] { return bundles->Initialized() && menus->IsInitialize(); }, 30.0f);
    if (!menus->IsInitialize() || !menus->Multiplayer()) {
        std::fprintf(stderr, "mx_opponents: the levels catalogue did not load from %s\n", dataFolder.c_str());
        return false;
    }
    // Divisions can share a track bundle. The set lets only the first level naming a bundle into
    // tracks, so a shared track is ridden once per skill, under that first division's key.
    std::set<std::string> seen;
    for (const DivisionsWithDiscepline& discipline : menus->Multiplayer()->DivisionsByDiscipline()) {
        for (const auto& division : discipline.Divisions()) {
            CatalogueDivision out;
            out.id = division->Id();
            out.mode = static_cast<int>(division->Discipline());
            if (const auto& info = division->GeneralInfoDto()) {
                out.trophyCost = info->TropheyCost;
                out.trophyCapacity = info->TropheyCapacity;
            }
            std::vector<GameLevel> levels = division->Levels();
            if (const auto& sudden = division->SuddenDeathLevel()) {
                out.suddenDeathLevel = sudden->Name;
                // Added to the local copy after the ordinary levels, so it gets a name, a bundle
                // and a ride like them.
                levels.push_back(*sudden);
            }
            for (const GameLevel& level : levels) {
                // The two lists grow together: Build reads the bundle of a level at the same
                // index.
                out.levels.push_back(level.Name);
                out.levelBundles.push_back(level.BundleName);
                if (seen.insert(level.BundleName).second) tracks.push_back({level, division->IdByDisciplines()});
            }
            divisions.push_back(std::move(out));
        }
    }
    return !tracks.empty();
}

std::optional<OpponentRides::Ride> OpponentRides::RideTrack(const std::filesystem::path& dataFolder,
                                                            const std::filesystem::path& work,
                                                            const CatalogueLevel& track, float targetSpeed) {
    ComposedGame game(dataFolder, work);
    Loader::Instance()->set_LoadingTrackLevel(std::make_shared<TrackLevelInfo>(
        PlayMode::Multiplayer, track.divisionKey, track.level, true, std::function<void()>()));
    engine::SceneManager::LoadScene(Loader::LevelScene);
    game.runtime().Step();  // the load takes effect in the next frame
    ReplayRecorder* recorder = ReplayRecorder::Instance();
    if (recorder == nullptr) {
        std::fprintf(stderr, "mx_opponents: the track scene of %s has no replay recorder\n",
                     track.level.BundleName.c_str());
        return std::nullopt;
    }
    std::optional<Ride> ride;
    // The handler fills ride, and that is what ends the loop below; it must be attached before the
    // rider is created so that the post is not missed.
    recorder->ReplayPosting.Add([&ride](const ReplayPost& post) {
        ride = Ride{post.encodedReplay, post.replayDuration};
    });
    auto* rider = engine::GameObject::Create("Rider")->AddComponent<LevelRideScript>();
    rider->script()->targetSpeed = targetSpeed;
    // The limit counts engine time, not wall time: a track with a MaxReplayLength of 120 gets 150
    // seconds from here.
    const float until = engine::Time::time() + static_cast<float>(track.level.MaxReplayLength) + 30.0f;
    while (!ride && engine::Time::time() < until) {
        // The recorder's JSON comes back from a worker: wait for it, so every build writes the same text.
        engine::MainThreadDispatcher::WaitForWorkers();
        game.runtime().Step();
    }
    if (!ride) {
        std::fprintf(stderr, "mx_opponents: no recorded run on %s at %.1f m/s within %d s\n",
                     track.level.BundleName.c_str(), static_cast<double>(targetSpeed), track.level.MaxReplayLength);
    }
    return ride;
}

}  // namespace mx::opponents
