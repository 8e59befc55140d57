/*
 * Runs a track scene from loading to the way back to the menu. Awake registers the level and
 * attaches a scenario component chosen by discipline and practice; the race steps are then mostly
 * forwarded to that scenario, while this class handles input, the rider and the events. Once the
 * track is built, OnLevelBuildComlete starts the first spawn and links the buttons. EndPointRiched
 * closes the race, at most once while isLevelComplete stays set. Callbacks that may run later hold
 * an engine::Ref and check it, since the level can be gone by then.
 */
#include "src/levels/LevelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/levels/IInterstitialAds.h"
#include "src/levels/PlayerSpawn.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/LevelScenarioFMX.h"
#include "src/race/LevelScenarioMX.h"
#include "src/race/LevelScenarioPractice.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/IRespawnHost.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

// The crash controller's respawn request, handed on to the level while it lives.
class LevelRespawnHost final : public IRespawnHost {
public:
    explicit LevelRespawnHost(LevelManager* level) : level_(level) {}
    // The last moments of an FMX countdown leave no time to ride on.
    bool WantsRespawn() const override {
        const LevelManager* level = level_.Get();
        // Without a level the answer is yes, which does no harm because RespawnPlayer below then
        // does nothing.
        if (level == nullptr || level->CurrentLevelDisciplineMode() != LevelDisciplineMode::FMX) return true;
        const GameTimerController* controller = GameTimerController::Instance();
        const GameTimer* clock = controller != nullptr ? controller->GameTimer() : nullptr;
        // With 3.0 on the countdown, 3.0 - 2.0 = 1.0 and the respawn is allowed; with 1.5 the
        // result is -0.5 and it is refused. No clock, or one that is not a countdown, sets no
        // limit.
        return clock == nullptr || !clock->IsCountdown() || clock->CurrentTime() - 2.0f >= 0.05f;
    }
    void RespawnPlayer() override {
        if (LevelManager* level = level_.Get()) level->RespawnPlayer();
    }

private:
    engine::Ref<LevelManager> level_;
};

// A borrowed pointer, null without a loader or a series. Use it at once and do not store it.
TrackLevelInfo* Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

}  // namespace

LevelManager::LevelManager() {
    RegisterMethod("Restart", &LevelManager::Restart);
}

LevelManager::LevelManager(const LevelManager& other) = default;

// Repeats part of OnDestroy, so that no registration points to this object even if it is destroyed
// without that call. Current is cleared only when it is this level, to leave a successor's
// registration in place.
LevelManager::~LevelManager() {
    if (IRaceLevel::Current() == this) IRaceLevel::set_Current(nullptr);
    ILevelBuildReceiver::Unregister(this);
}

// Searches the scene when no level is held, for example before Awake has run. The result can still
// be null.
LevelManager* LevelManager::Instance() {
    if (LevelManager* held = _instance.Get()) return held;
    if (LevelManager* found = engine::Object::FindObjectOfType<LevelManager>()) _instance = found;
    return _instance.Get();
}

void LevelManager::Awake() {
    _instance = this;
    IRaceLevel::set_Current(this);
    ILevelBuildReceiver::Register(this);
    // A disabled level stays registered, but gets no scenario, no respawn host and no change to
    // its scene objects.
    if (isDisabled) return;
    if (!CountDownText) {
        if (engine::GameObject* countdown = engine::GameObject::Find("StartLevelCountdown"))
            CountDownText = countdown->GetComponentInChildren<engine::Text>(true);
    }
    if (engine::Text* text = CountDownText.Get()) text->gameObject()->SetActive(false);
    // The mouldset is only a template for the rider's pose, so it is hidden; InstantiatePlayer
    // reads its position and rotation.
    if (engine::GameObject* mouldset = PlayerMouldset.Get()) mouldset->SetActive(false);
    _respawnHost = std::make_shared<LevelRespawnHost>(this);
    CrashMXController::set_RespawnHost(_respawnHost);
    // Has to run before OffsetFmxPlayer, which depends on the discipline set here.
    InitLevelModes();
    OffsetFmxPlayer();
}

// The rider goes first, while the level is still registered. The last two checks keep a level that
// has already taken over from being cleared.
void LevelManager::OnDestroy() {
    DestroyPlayer();
    _respawnHost.reset();
    ILevelBuildReceiver::Unregister(this);
    if (IRaceLevel::Current() == this) IRaceLevel::set_Current(nullptr);
    if (_instance.Get() == this) _instance.Reset();
}

// Without a series _discipline keeps the value it had, so a scene started on its own still gets a
// scenario.
void LevelManager::InitLevelModes() {
    const TrackLevelInfo* series = Series();
    if (series != nullptr) _discipline = series->Discipline();
    LevelScenarioDefault* scenario = nullptr;
    // A practice series rides its own scenario whatever the track's discipline.
    const bool practice = series != nullptr && series->IsPractice();
    switch (_discipline) {
        case LevelDisciplineMode::None:
        case LevelDisciplineMode::MX:
        case LevelDisciplineMode::SX:
            if (practice)
                scenario = gameObject()->AddComponent<LevelScenarioPractice>();
            else
                scenario = gameObject()->AddComponent<LevelScenarioMX>();
            break;
        case LevelDisciplineMode::FMX:
            if (practice)
                scenario = gameObject()->AddComponent<LevelScenarioPractice>();
            else
                scenario = gameObject()->AddComponent<LevelScenarioFMX>();
            break;
        default:
            engine::Debug::LogError("PROBLEM THERE");
            // An unknown discipline falls back to a scenario already attached to the object. There
            // may be none, hence the null check below.
            scenario = GetComponent<LevelScenarioDefault>();
            break;
    }
    _levelScenario = scenario;
    if (scenario == nullptr) return;
    // The scenario learns its level and discipline before it is enabled.
    scenario->Init(this, _discipline);
    scenario->set_enabled(true);
}

// Moves the template itself, so every later spawn inherits the shift: z 10.0 becomes 9.5. Call it
// once per level, because a second call would move it to 9.0.
void LevelManager::OffsetFmxPlayer() {
    engine::GameObject* mouldset = PlayerMouldset.Get();
    if (_discipline != LevelDisciplineMode::FMX || mouldset == nullptr) return;
    engine::Vector3 p = mouldset->transform()->position();
    p.z -= 0.5f;
    mouldset->transform()->set_position(p);
}

// Tries the held controller, then one in the scene, and creates one as a last resort. The result
// is kept, so later riders score on the same controller while it lives.
ScoreController* LevelManager::GetScoreController() {
    if (ScoreController* held = _scoreController.Get()) return held;
    ScoreController* found = engine::Object::FindObjectOfType<ScoreController>();
    if (found == nullptr) found = engine::GameObject::Create("ScoreController")->AddComponent<ScoreController>();
    _scoreController = found;
    return found;
}

GameTimer* LevelManager::Clock() const {
    GameTimerController* controller = GameTimerController::Instance();
    return controller != nullptr ? controller->GameTimer() : nullptr;
}

// The buttons are linked even when isStartSpawn is off; a disabled level does neither.
void LevelManager::OnLevelBuildComlete() {
    if (isDisabled) return;
    if (isStartSpawn) StartCoroutine(FirstStart());
    LinkUIButton();
}

engine::Routine LevelManager::FirstStart() {
    const float start = engine::Time::time();
    // The rider's dressing (the rig assembly's readiness) is waited for here once it exists.
    const float wait = std::clamp(start + 0.1f - engine::Time::time(), 0.0f, 0.1f);
    co_await engine::WaitForSeconds(wait);
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->DisableWithCrossfade();
    // The scenario is fetched after the wait, not before it, because it may have changed in the
    // meantime.
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->FirstSpawn();
}

// Input stays off from here until StartRace, so the player cannot ride during the preparation.
void LevelManager::PrepareRace() {
    UIGameInputHandler::set_IsInput(false);
    // A new race respawns at its start, never where the last one crashed.
    CrashMXController::ClearLatestCrashPosition();
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->PrepareRace();
}

void LevelManager::StartRace() {
    UIGameInputHandler::set_IsInput(true);
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->StartRace();
}

void LevelManager::StopRace() {
    UIGameInputHandler::set_IsInput(false);
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->StopRace();
}

// The order matters to listeners: they are told last, when the scenario has already restarted.
// They are told even if there is no scenario.
void LevelManager::Restart() {
    // The crashed rider's pending respawn goes with the race it belonged to.
    CrashMXController::NotifyRaceRestarted();
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->RestartRace();
    OnRaceRestarted_.Invoke();
}

void LevelManager::NextRace() {
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->NextRace();
}

// Reached from the onCrash callback that InstantiatePlayer gives to the rider; the scenario
// decides what follows.
void LevelManager::PlayerCrash() {
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->PlayerCrash();
}

bool LevelManager::CheckSpawnGhost() {
    LevelScenarioDefault* scenario = LevelScenario();
    return scenario != nullptr && scenario->CheckSpawnGhost();
}

void LevelManager::RespawnPlayer() {
    _hasRespawn = true;
    CoreMX* old = _player.core.Get();
    // A rider who has finished is not put back on the track; the request goes to the finish
    // routine instead.
    if (old != nullptr && old->IsFinished()) {
        StartCoroutine(EndPointRiched());
        return;
    }
    // The scenario may replace the rider here, so old must not be used any more and the code below
    // reads _player again.
    if (LevelScenarioDefault* scenario = LevelScenario()) scenario->RespawnPlayer();
    // The rider's follow camera is switched on here once the camera code gives riders one.
    if (engine::GameObject* rider = _player.rider.Get()) {
        if (IsReadyToRace* ready = rider->GetComponent<IsReadyToRace>()) ready->ConfirmIsReady();
    }
    if (CoreMX* core = _player.core.Get()) core->SpawnCorrection();
}

void LevelManager::DestroyPlayer() {
    PlayerSpawn::Destroy(_player);
}

void LevelManager::SetupMouldset(const std::string& bikeId) {
    PlayerSpawn::SetupRiderMass(_player.rider.Get(), bikeId);
}

// Replaces the rider with a new one at the template's pose. Without a template the present rider
// stays.
void LevelManager::InstantiatePlayer() {
    engine::GameObject* mouldset = PlayerMouldset.Get();
    if (mouldset == nullptr) return;
    // The old rider is gone before the new one is requested. If the spawn then fails, the level
    // has no rider and no listener is called.
    DestroyPlayer();
    engine::Ref<LevelManager> self(this);
    PlayerSpawn::Request request;
    request.mouldset = mouldset;
    request.position = mouldset->transform()->position();
    request.rotation = mouldset->transform()->rotation();
    request.score = GetScoreController();
    request.levelHost = this;
    request.onCrash = [self] {
        if (LevelManager* level = self.Get()) level->PlayerCrash();
    };
    if (!PlayerSpawn::Spawn(request, _player)) return;
    CoreMX* core = _player.core.Get();
    // These listeners receive the new core and run before the general event, which carries no
    // argument.
    for (const auto& listener : _spawnListeners) listener(core);
    OnInstantiatePlayer_.Invoke();
}

// A listener runs after every successful InstantiatePlayer, so it must cope with several calls and
// drop what it kept of the previous core. It must not add another listener from inside its call,
// because the list is being walked.
void LevelManager::AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> listener) {
    _spawnListeners.push_back(std::move(listener));
}

// Only a countdown can run out; a clock counting up, or no clock at all, gives false.
bool LevelManager::CheckTimeUp() const {
    const GameTimer* clock = Clock();
    return clock != nullptr && clock->IsCountdown() && clock->IsTimeUp();
}

engine::Routine LevelManager::EndPointRiched() {
    engine::Debug::Log("EndPointRiched");
    // Switched off (the tutorial scene): the track's finish ends nothing; the tutorial paces itself.
    if (isLevelComplete || isDisabled) co_return;
    if (CoreMX* core = _player.core.Get()) {
        const bool timeUp = CheckTimeUp();
        engine::Debug::Log(std::string("CheckTimeUp() ") + (timeUp ? "True" : "False"));
        // With time left, a crashed or already finished rider ends nothing. When the countdown has
        // run out the race closes in any state, so a crash at the last moment cannot keep it open.
        if (!timeUp && (core->IsCrashed() || core->IsFinished())) co_return;
        core->set_IsFinished(true);
    }
    UIGameInputHandler::set_IsInput(false);
    // Set before the results and the event, so that a call coming back from a listener stops at
    // the first check.
    isLevelComplete = true;
    // The FMX ghost's turn stores nothing of the player.
    const auto* fmx = dynamic_cast<const LevelScenarioFMX*>(LevelScenario());
    // Scenarios other than FMX always store results. This comes before OnRaceFinished, so
    // listeners find them calculated.
    if (fmx == nullptr || fmx->PlayerTurn()) CalculateResults();
    engine::Debug::Log("OnRaceFinished.Invoke");
    OnRaceFinished_.Invoke();
    engine::Debug::Log("LevelComplete");
}

void LevelManager::LoadMenuScene() {
    Loader* loader = Loader::Instance();
    if (loader == nullptr) return;
    // Without the tutorials' closing popup an unfinished first tutorial keeps the player here.
    if (!loader->IsFirstTutorialsCompleted()) return;
    // Raised after both checks, so listeners hear of it only when the level is really being left,
    // and before any advertisement.
    OnQuitToMenu.Invoke();
    // The jump may run only after an advertisement, so the loader is checked again at that time.
    engine::Ref<Loader> held(loader);
    auto toMenu = [held] {
        if (Loader* l = held.Get()) l->LoadMainMenuScene();
    };
    if (IInterstitialAds* ads = AllServices::Container().Single<IInterstitialAds>()) {
        ads->TryShowAds(toMenu, true);
    } else {
        toMenu();
    }
}

void LevelManager::LinkUIButton() {
    engine::Ref<LevelManager> self(this);
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true)) {
        // The names are matched by substring, so a button with a suffix such as "restart_click_btn
        // (1)" is linked too. A name holding both texts counts as restart.
        const std::string& name = t->gameObject()->name();
        if (name.find("restart_click_btn") != std::string::npos) {
            AddOneClickListener(t, [self] {
                LevelManager* level = self.Get();
                if (level == nullptr) return;
                if (IInterstitialAds* ads = AllServices::Container().Single<IInterstitialAds>()) {
                    ads->TryShowAds(
                        [self] {
                            // The level is looked up again because it may have been destroyed
                            // while the advertisement was showing.
                            if (LevelManager* l = self.Get()) l->Restart();
                        },
                        true);
                } else {
                    level->Restart();
                }
            });
        } else if (name.find("home_click_btn") != std::string::npos) {
            AddOneClickListener(t, [self] {
                if (LevelManager* level = self.Get()) level->LoadMenuScene();
            });
        }
    }
}

void LevelManager::AddOneClickListener(engine::Transform* button, std::function<void()> action) {
    engine::Button* b = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    if (b == nullptr) return;
    // Clearing first leaves exactly one action on the button. Otherwise a second LinkUIButton
    // would make one click restart the race twice. Listeners added elsewhere are dropped as well.
    b->onClick.RemoveAll();
    b->onClick.Add(std::move(action));
}

}  // namespace mx
