#pragma once
// A composed game racing the first MX track in its level scene, as the main job enters it: a fresh
// folder and engine (StartEngine), then the root's composition, its scenes and the level scene of
// "mx_d1_l1" with the scripted rider (LoadRace), a division's first track (LoadDivisionRace), or the
// first tutorial's scene with its scripted player (LoadTutorial), or the FMX training scene (LoadTraining). The track
// race, FMX race, race ghost, engine sound and tutorial suites share it; a suite may change `substitutes_` or the
// ghost's data between the two.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/content/GameLevel.h"
#include "src/content/Loader.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/LevelRideScript.h"
#include "src/levels/tutorial/TutorialRideScript.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

class RaceSceneTest : public ::testing::Test {
protected:
    void StartEngine(const std::string& folderPrefix) {
        folder_ = FreshTestFolder(folderPrefix);
        substitutes_.persistentFolder = folder_ / "persistent";
        substitutes_.dataFolder = MX_TEST_SHIPPED_DATA_DIR;
        engine::RuntimeSettings settings = root::GameRoot::EngineSettings(substitutes_);
        settings.logToConsole = false;
        log_ = std::make_unique<engine::LogCapture>();
        runtime_ = std::make_unique<engine::Runtime>(settings);
        ResetInput();
    }
    // `track`: another level record on the same scene (another discipline, say); `division`: the
    // series' division key ("0_1"), none for a series without a division.
    void LoadRace(const GameLevel& track = GameLevel("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0),
                  std::optional<std::string> division = std::nullopt) {
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        LoadSeries(std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::move(division), track, false,
                                                    std::function<void()>()));
    }
    // The first track of a division of the shipped catalogue ("1_3": the first FMX one), in a series that
    // knows its division and sudden-death track, as the division's card enters it; false when the
    // catalogue has no such division.
    bool LoadDivisionRace(const std::string& divisionKey) {
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        LoadedBundlesJson* bundles = LoadedBundlesJson::Instance();
        LoadedLevelsJson::Instance();
        MenuLevels* menus = MenuLevels::Instance();
        RunUntil([&] { return bundles->Initialized() && menus->IsInitialize(); }, 30.0f);
        const auto division =
            menus->Multiplayer() ? menus->Multiplayer()->FindDivisionByDisciplineId(divisionKey) : nullptr;
        if (!division || division->Levels().empty()) return false;
        LoadSeries(std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, divisionKey, division->Levels().front(),
                                                    false, std::function<void()>()));
        return true;
    }
    void LoadSeries(std::shared_ptr<TrackLevelInfo> series) {
        Loader::Instance()->set_LoadingTrackLevel(std::move(series));
        engine::SceneManager::LoadScene(Loader::LevelScene);
        runtime_->Step();  // the load takes effect in the next frame
        engine::GameObject::Create("Rider")->AddComponent<LevelRideScript>();
    }
    // The FMX training scene (no series), without a rider until its start is pressed.
    void LoadTraining() {
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        engine::SceneManager::LoadScene(Loader::PracticeScene);
        runtime_->Step();  // the load takes effect in the next frame
    }
    void LoadTutorial() {
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        engine::SceneManager::LoadScene(Loader::TutorialScene);
        runtime_->Step();  // the load takes effect in the next frame
        engine::GameObject::Create("Player")->AddComponent<TutorialRideScript>();
    }
    // The lessons level of the loader's tutorial list, entered as the menu's list enters it, with the
    // scripted player.
    void LoadLessons() {
        root::GameRoot::Compose(substitutes_);
        root::GameRoot::RegisterScenes();
        Loader::Instance()->LoadTutorial(1);
        engine::GameObject::Create("Player")->AddComponent<TutorialRideScript>();
    }
    void TearDown() override {
        MultiplayerReplaysLoader::GhostData.reset();
        ResetInput();
        root::GameRoot::Release();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        log_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) runtime_->Step();
        return done();
    }
    static bool InRace() {
        const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
        return start != nullptr && start->CurrentInitialRaceState() == InitialRaceState::InRace;
    }
    static void ResetInput() {
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        CrashMXController::HasLatestCrashPosition = false;
    }

    std::filesystem::path folder_;
    root::Substitutes substitutes_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx::test
