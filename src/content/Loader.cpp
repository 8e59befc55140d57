/*
 * Runs scene changes one at a time from a queue. LoadScene puts the loading scene and the target
 * at the back, Next starts a coroutine for the front name, and that name leaves the queue only
 * when its load has finished or failed. After a successful load the previous scene is unloaded,
 * and EndLoad then clears the busy flag and starts the next name. Every path through the
 * coroutines must reach EndLoad, or the queue stops for good. The remaining methods choose a
 * target and set the series or flags that its scene reads from this object.
 */
#include "src/content/Loader.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "src/content/DebugConfigs.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/UIActionsHolder.h"

namespace mx {
namespace {

// Per run: the time scale every load restores, saved once.
struct LoaderRunState final : engine::EngineSystem {
    std::optional<float> defaultTimeScale;
};

// Null while no runtime is current; saving and restoring the time scale are then skipped.
LoaderRunState* RunState() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr ? &runtime->GetSystem<LoaderRunState>() : nullptr;
}

// The first call wins and later ones change nothing. A first reading of 0.5 is kept as 0.5, a
// reading of 0 is kept as 1.
void SaveDefaultTimeScale() {
    LoaderRunState* state = RunState();
    if (state == nullptr || state->defaultTimeScale) return;
    const float current = engine::Time::timeScale();
    // A game paused at that moment must not make every later load paused.
    state->defaultTimeScale = engine::Mathf::Approximately(current, 0.0f) ? 1.0f : current;
}

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal
// and nothing throws.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr const char* DebugDivisionId = "1_1000";

}  // namespace

engine::Event<std::string> Loader::OnStartLoadScene;

// The order here must match TutorialScenes(), and the stored tutorial count is used as an index
// into it.
Loader::Loader() : Tutorials{&Loader::LoadTutorial_1, &Loader::LoadTutorial_2}, Practices{&Loader::LoadPractice_1} {}

void Loader::Awake() {
    // A second Loader stops here, before it can subscribe to scene events.
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this)) return;
    _currentScene = engine::SceneManager::GetActiveScene().name();
    SaveDefaultTimeScale();
    // Removing first keeps a single subscription even if Awake runs again on this object.
    engine::SceneManager::sceneLoaded.Remove(this, &Loader::OnSceneLoaded);
    engine::SceneManager::sceneLoaded.Add(this, &Loader::OnSceneLoaded);
}

void Loader::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this, &Loader::OnSceneLoaded);
    // Only the registered instance clears the reference, so destroying a duplicate leaves the live
    // loader reachable.
    if (_instance.Get() == this) _instance.Reset();
    Singleton<Loader>::OnDestroy();
}

// "MX_D1_L1" and "TracksGenerator" give Single; "Loading" and "Practice_1" give Additive.
engine::LoadSceneMode Loader::ModeFor(std::string_view name) {
    const bool single = name.find("D1") != std::string_view::npos || name == LevelScene;
    return single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
}

// Called for each accepted request, so a load asked for from a paused game does not carry the
// pause along.
void Loader::RestoreTimeScale() {
    SaveDefaultTimeScale();
    if (LoaderRunState* state = RunState(); state != nullptr && state->defaultTimeScale) {
        engine::Time::set_timeScale(*state->defaultTimeScale);
    }
}

void Loader::LoadScene(std::string name) {
    engine::Debug::Log("Load Scene: " + name);
    // Checked before anything is queued: the game stays in its present scene instead of reaching
    // the loading scene with no target to follow.
    if (!engine::SceneManager::HasScene(name)) {
        engine::Debug::LogError("Loader: no scene \"" + name + "\" is registered; the load is refused");
        return;
    }
    RestoreTimeScale();
    // Makes the tip panel of the loading scene take a new tip; LoadRoutine clears it again.
    _isNeedNextTip = true;
    // The two names go in as a pair. Asking for B while A is still on its way gives Loading, A,
    // Loading, B.
    _queue.emplace_back(LoadingScene);
    _queue.push_back(name);
    // Two entries surely exist after the pushes, but while a load runs these are the oldest ones,
    // not the pair just added.
    engine::Debug::Log(_queue[0] + "  " + _queue[1]);
    // One load at a time: a request made while a load runs waits behind it in the queue.
    if (_isLoading) return;
    Next();
}

void Loader::Next() {
    if (_queue.empty() || _isLoading) return;
    engine::Debug::Log("Load Next Scene: " + _queue.front());
    // Set before the coroutine starts, so a LoadScene call made during the load only queues. The
    // front name stays in place until the load ends.
    _isLoading = true;
    StartCoroutine(LoadRoutine(_queue.front()));
}

// The name is taken by value because the coroutine outlives the queue entry it was copied from,
// which is popped before the routine ends.
engine::Routine Loader::LoadRoutine(std::string name) {
    co_await engine::WaitForEndOfFrame{};
    // True for the second name of a pair, once the loading scene has become the active one.
    if (engine::SceneManager::GetActiveScene().name() == LoadingScene) {
        co_await engine::WaitForSeconds(0.5f);
        // Cleared only after the half second, when the loading scene's tip panel has had time to
        // read it; a later panel repeats the same tip.
        _isNeedNextTip = false;
        // Bounded: a catalogue that never comes (a broken download, a holder that failed) must not hold
        // the game on the loading scene; the target loads with the bundles already in place.
        float waited = 0.0f;
        while (!BundleCatalogueReady()) {
            if (waited >= kCatalogueWaitLimit) {
                engine::Debug::LogError(engine::Str("Loader: the bundle catalogue was not in place after ",
                                                    kCatalogueWaitLimit, " s; loading \"", name,
                                                    "\" without waiting for it"));
                break;
            }
            co_await engine::NextFrame{};
            // Adds up frame times: at 30 frames a second the limit of 30 is reached after about
            // 900 passes.
            waited += engine::Time::deltaTime();
        }
    }
    // Looked up for each load, as the slider belongs to a scene that comes and goes. When none is
    // found, the progress updates are skipped.
    _progress = FindLoaderSlider();
    engine::Debug::Log("Try to Load Scene: " + name);
    // An exception that escaped here would end the routine before EndLoad, and _isLoading would
    // stay true.
    try {
        OnStartLoadScene.Invoke(name);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Loader: a start-of-load listener failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("Loader: a start-of-load listener failed");
    }
    // Set before the request, so that OnSceneLoaded can recognise this load whenever the event
    // arrives.
    _loadingName = name;
    auto operation = engine::SceneManager::LoadSceneAsync(name, ModeFor(name));
    if (!operation) {
        _loadingName.clear();
        engine::Debug::LogError("Loader: scene \"" + name + "\" could not be loaded; it is skipped");
        // The failed name must go, or EndLoad would start the same load again. _currentScene keeps
        // its value, since no scene came in.
        if (!_queue.empty()) _queue.pop_front();
        EndLoad();
        co_return;
    }
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        if (operation->isDone()) break;
        if (engine::Slider* slider = _progress.Get()) slider->set_value(operation->progress());
    }
    _loadingName.clear();
    SuccessLoadedScene(name);
}

void Loader::SuccessLoadedScene(const std::string& name) {
    engine::Debug::Log("Success Loaded Scene: " + name);
    if (!_queue.empty()) _queue.pop_front();
    // The old name must be saved before it is overwritten. From the menu, the first load leaves
    // previous = menu and current = Loading; the second leaves previous = Loading and current =
    // the target.
    _previousScene = _currentScene;
    _currentScene = name;
    StartCoroutine(UnloadRoutine(_previousScene));
}

// Still part of the same load: _isLoading stays true through the unload and the one-second pause,
// so the next name waits for both.
engine::Routine Loader::UnloadRoutine(std::string name) {
    engine::Debug::Log("Try to UnLoad Scene: " + name);
    // After a single-mode load only the target is loaded: nothing to unload.
    if (engine::SceneManager::sceneCount() < 2) {
        EndLoad();
        co_return;
    }
    // Without an operation there is nothing to wait for, and the routine goes on to EndLoad all
    // the same.
    if (auto operation = engine::SceneManager::UnloadSceneAsync(name)) {
        while (!operation->isDone()) co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(1.0f);
    engine::Debug::Log("Success UnLoaded Scene: " + name);
    EndLoad();
}

void Loader::EndLoad() {
    // Must come before Next, which returns at once while the flag is set.
    _isLoading = false;
    Next();
}

void Loader::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    // A direct single-mode load (splash, menu reload) replaced every scene: it is now the scene that
    // the next load through the queue must unload.
    if (mode != engine::LoadSceneMode::Single) return;
    const std::string name = scene.name();
    // SuccessLoadedScene records the queue's own loads. Recording one here as well would make the
    // new scene its own previous scene.
    if (!_loadingName.empty() && name == _loadingName) return;
    _currentScene = name;
}

bool Loader::BundleCatalogueReady() {
    const auto* catalogue = AllServices::Container().Single<IBundleCatalogue>();
    // With no catalogue registered there is nothing to wait for, so this counts as ready.
    return catalogue == nullptr || catalogue->Initialized();
}

engine::Slider* Loader::FindLoaderSlider() {
    for (engine::Slider* slider : engine::Object::FindObjectsOfType<engine::Slider>(true)) {
        if (slider->gameObject()->name() == LoaderSliderName) return slider;
    }
    return nullptr;
}

void Loader::LoadMainMenuScene() {
    LoadScene(MenuScene);
}

// Leaves the busy flag and the time scale untouched; OnSceneLoaded records the menu as the current
// scene when it arrives.
void Loader::LoadMainMenuSceneDirectlySync() {
    engine::Debug::Log(std::string("Load Scene directly: ") + MenuScene);
    engine::SceneManager::LoadSceneAsync(MenuScene, engine::LoadSceneMode::Single);
}

void Loader::LoadSplashScene() {
    LoadScene(SplashScene);
}

void Loader::LoadTrackScene(std::shared_ptr<TrackLevelInfo> series, const std::function<void()>& callback) {
    // Stored before the load is queued, so the track scene finds its series here.
    _loadingTrackLevel = std::move(series);
    LoadScene(LevelScene);
    if (callback) callback();
}

void Loader::LoadTutorial(int index) {
    _isTutorial = true;
    if (index >= 0 && index < static_cast<int>(Tutorials.size()) && Tutorials[index] != nullptr) {
        (this->*Tutorials[index])();
    }
}

void Loader::LoadPractice(int index) {
    if (index == 0) _isFoamPitPractice = true;
    if (index >= 0 && index < static_cast<int>(Practices.size()) && Practices[index] != nullptr) {
        (this->*Practices[index])();
    }
}

void Loader::LoadTutorial_1() {
    // Drops the series of an earlier race, so the tutorial does not start with it.
    _loadingTrackLevel.reset();
    LoadScene(TutorialScene);
}

void Loader::LoadTutorial_2() {
    _loadingTrackLevel.reset();
    LoadScene(LessonsScene);
}

const std::vector<std::string>& Loader::TutorialScenes() {
    static const std::vector<std::string> scenes{TutorialScene, LessonsScene};
    return scenes;
}

void Loader::LoadPractice_1() {
    _loadingTrackLevel.reset();
    LoadScene(PracticeScene);
}

void Loader::TutorialLoadScene(std::string name) {
    _loadingTrackLevel.reset();
    LoadScene(std::move(name));
}

// "MX_D1_L1" becomes a level built from "mx_d1_l1" and the original name, and the track scene is
// loaded in its place. Names without one of the prefixes are loaded as they are.
void Loader::oldLoadScene(std::string name) {
    if (StartsWith(name, "MX_") || StartsWith(name, "SX_") || StartsWith(name, "FMX_")) {
        GameLevel level(Lower(name), std::string(), name, 0, 0, 0, 0);
        auto series = CreateSeries(std::nullopt, std::move(level));
        // The track scene without a series has nothing to race.
        if (!series) return;
        _loadingTrackLevel = std::move(series);
        LoadScene(LevelScene);
        return;
    }
    LoadScene(std::move(name));
}

int Loader::LastTutorialInt() {
    return PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0);
}

void Loader::set_LastTutorialInt(int value) {
    // With 1 stored, 0 and 1 write nothing and 2 is saved.
    if (value > LastTutorialInt()) PrefsHelper::SetInt(PrefsKeys::LastTutorial, value);
}

bool Loader::IsFirstTutorialsCompleted() const {
    const DebugConfigs* configs = DebugConfigs::Instance();
    if (configs != nullptr && configs->AutoCompliteStartTutorial()) return true;
    // With two entries in the list this is min(1, 2) = 1, so one finished tutorial is enough.
    return LastTutorialInt() >= std::min(kFirstTutorials, static_cast<int>(Tutorials.size()));
}

void Loader::LastTutorialComplete() {
    set_LastTutorialInt(1);
}

void Loader::CheckNeedTutorials() {
    const DebugConfigs* configs = DebugConfigs::Instance();
    if (configs != nullptr && configs->AutoCompliteStartTutorial()) {
        // Written to the stored preferences, so the first tutorial still counts as done after the
        // debug switch is turned off.
        set_LastTutorialInt(1);
        return;
    }
    // The stored count is the index of the next entry: 0 runs LoadTutorial_1, and a count past the
    // end loads nothing.
    const int index = LastTutorialInt();
    if (index >= 0 && index < static_cast<int>(Tutorials.size()) && Tutorials[index] != nullptr) {
        (this->*Tutorials[index])();
    }
}

void Loader::QuitFromTutorial() {
    if (UIActionsHolder* views = UIActionsHolder::Instance()) {
        views->CallMenuState(ViewState::TutorialsMenu, false);
    } else {
        engine::Debug::LogWarning("Loader: no menu panels in this scene; the tutorials menu is not opened");
    }
    _isTutorial = false;
}

void Loader::SetDebugLevelInfo() {
    // A series that is already set wins, so a normal race is never replaced by the debug one.
    if (_loadingTrackLevel) return;
    auto* levels = AllServices::Container().Single<IMenuLevelsLookup>();
    std::optional<GameLevel> level =
        levels != nullptr ? levels->FindFirstLevel(PlayMode::Multiplayer, DebugDivisionId) : std::nullopt;
    if (!level) {
        engine::Debug::LogWarning(std::string("Loader: no level of division ") + DebugDivisionId +
                                  " for the debug series");
        return;
    }
    _loadingTrackLevel = CreateSeries(std::string(DebugDivisionId), std::move(*level));
}

// Exceptions from the factory end here and become null. oldLoadScene then cancels the load, and
// SetDebugLevelInfo is left without a series.
std::shared_ptr<TrackLevelInfo> Loader::CreateSeries(std::optional<std::string> divisionIdByDisciplines,
                                                     GameLevel level) {
    auto* factory = AllServices::Container().Single<ITrackSeriesFactory>();
    if (factory == nullptr) {
        engine::Debug::LogError("Loader: no race series factory is registered; no series for " + level.Name);
        return nullptr;
    }
    try {
        return factory->CreateSeries(PlayMode::Multiplayer, std::move(divisionIdByDisciplines), std::move(level), false,
                                     std::function<void()>());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Loader: the race series could not be built: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("Loader: the race series could not be built");
    }
    return nullptr;
}

}  // namespace mx
