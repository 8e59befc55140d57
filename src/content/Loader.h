#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "src/content/GameLevel.h"
#include "src/frame/Singleton.h"

namespace mx {

// The race series is defined by the race rules, built after content: held here only by pointer.
class TrackLevelInfo;

// The scene flow of the game, kept across scene loads. Every scene change except the direct ones
// goes through its queue: first the small "Loading" scene (a tip and a progress slider; it waits until
// the local bundle catalogue is in place, at most kCatalogueWaitLimit), then the target; after each load the previous
// scene is unloaded. A target whose name contains "D1", and the track scene, replace every scene (single mode); the
// others are added beside the loading scene, which then goes.
//
// It also carries what a scene needs from the scene that asked for it: the race series, the
// tutorial and practice flags, and the first-tutorial progress.
//
// The scene unloaded after a load is the one actually loaded last, also when it came in by a direct
// load (the splash-to-menu change, a menu reload), so an additive target never leaves the menu behind.
class Loader : public Singleton<Loader> {
public:
    using TrackLevelInfo = mx::TrackLevelInfo;

    static constexpr const char* LoadingScene = "Loading";
    static constexpr const char* MenuScene = "_MenuScene_fixShirtPant";
    static constexpr const char* LevelScene = "TracksGenerator";
    static constexpr const char* SplashScene = "Splash";
    static constexpr const char* TutorialScene = "Tutorial_v2";
    // The lessons level that follows the first tutorial in the list; a track level of its own.
    static constexpr const char* LessonsScene = "Tutorial_Lessons";
    // How many entries of the tutorial list a new player has to play (the first tutorial): the
    // lessons after it are offered in the menu's list, never forced.
    static constexpr int kFirstTutorials = 1;
    static constexpr const char* PracticeScene = "Practice_1";
    static constexpr const char* LoaderSliderName = "LoaderSlider";
    // Longest wait of the loading scene for the bundle catalogue, in game seconds.
    static constexpr float kCatalogueWaitLimit = 30.0f;

    Loader();
    Loader(const Loader&) = default;

    // Raised just before each scene's load begins (after the loading scene's waits), with its name.
    static engine::Event<std::string> OnStartLoadScene;

    void LoadScene(std::string name);
    void LoadMainMenuScene();
    // The menu scene in single mode, at once: no loading scene, no queue.
    static void LoadMainMenuSceneDirectlySync();
    void LoadSplashScene();
    // Keeps the series for the track scene and queues it; the callback runs at once (the load has only
    // been queued).
    void LoadTrackScene(std::shared_ptr<TrackLevelInfo> series, const std::function<void()>& callback);
    void LoadTutorial(int index);
    void LoadPractice(int index);
    void LoadTutorial_1();
    void LoadTutorial_2();
    void LoadPractice_1();
    void TutorialLoadScene(std::string name);
    // Legacy track scenes ("MX_", "SX_", "FMX_" names) become a series on the track scene; without a
    // series factory (ITrackSeriesFactory) the load is refused with an error.
    void oldLoadScene(std::string name);
    void LoadMXD1L1() { oldLoadScene("MX_D1_L1"); }
    void LoadMXD1L2() { oldLoadScene("MX_D1_L2"); }
    void LoadFMXD1L1() { oldLoadScene("FMX_D1_L1"); }
    void LoadFMXD1L2() { oldLoadScene("FMX_D1_L2"); }
    void LoadSXD1L1() { oldLoadScene("SX_D1_L1"); }
    void LoadSXD1L2() { oldLoadScene("SX_D1_L2"); }

    // The stored number of first tutorials done; the setter never lowers it.
    static int LastTutorialInt();
    static void set_LastTutorialInt(int value);
    bool IsFirstTutorialsCompleted() const;
    void LastTutorialComplete();
    void CheckNeedTutorials();
    void QuitFromTutorial();
    // Without a series yet: a series on the first level of the debug division, built by the registered
    // ITrackSeriesFactory; nothing (with a logged reason) when the levels or the factory are missing.
    void SetDebugLevelInfo();

    bool IsNeedNextTip() const { return _isNeedNextTip; }
    void set_IsNeedNextTip(bool value) { _isNeedNextTip = value; }
    bool IsTutorial() const { return _isTutorial; }
    void set_IsTutorial(bool value) { _isTutorial = value; }
    bool IsFoamPitPractice() const { return _isFoamPitPractice; }
    void set_IsFoamPitPractice(bool value) { _isFoamPitPractice = value; }
    const std::shared_ptr<TrackLevelInfo>& LoadingTrackLevel() const { return _loadingTrackLevel; }
    void set_LoadingTrackLevel(std::shared_ptr<TrackLevelInfo> value) { _loadingTrackLevel = std::move(value); }

    // The tutorial entries (the first tutorial, then the lessons level) and the practice entry.
    std::vector<void (Loader::*)()> Tutorials;
    // The scene each tutorial entry loads, in the list's order (the menu's tutorial list shows them).
    static const std::vector<std::string>& TutorialScenes();
    std::vector<void (Loader::*)()> Practices;

    // Diagnostics and tests: the scene loaded last, the one to unload next, the names still queued,
    // and whether a load (with its unload) is running.
    const std::string& CurrentScene() const { return _currentScene; }
    const std::string& PreviousScene() const { return _previousScene; }
    const std::deque<std::string>& Queue() const { return _queue; }
    bool IsLoading() const { return _isLoading; }
    engine::Slider* progress() const { return _progress.Get(); }

    // Single mode for the track scene and any name containing "D1"; additive otherwise.
    static engine::LoadSceneMode ModeFor(std::string_view name);

    void Awake() override;
    void OnDestroy() override;

private:
    void Next();
    engine::Routine LoadRoutine(std::string name);
    void SuccessLoadedScene(const std::string& name);
    engine::Routine UnloadRoutine(std::string name);
    void EndLoad();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    static void RestoreTimeScale();
    static bool BundleCatalogueReady();
    static engine::Slider* FindLoaderSlider();
    // The registered factory's series, null (logged) when there is no factory or it fails.
    static std::shared_ptr<TrackLevelInfo> CreateSeries(std::optional<std::string> divisionIdByDisciplines,
                                                        GameLevel level);

    std::string _currentScene = "Default";
    std::string _previousScene = "Default";
    std::deque<std::string> _queue;
    engine::Ref<engine::Slider> _progress;
    bool _isNeedNextTip = false;
    bool _isTutorial = false;
    bool _isFoamPitPractice = false;
    std::shared_ptr<TrackLevelInfo> _loadingTrackLevel;
    // A load routine (and its unload) is running; further loads wait in the queue.
    bool _isLoading = false;
    // The name the running routine asked the engine for, so its own load is not taken for a direct one.
    std::string _loadingName;

    static inline engine::Ref<Loader> _instance;
};

}  // namespace mx
