#pragma once
// The race components of a track scene without the level manager above them: a level that raises its
// events and spawns a bare rider (a body and its readiness), ghosts that stand ready to be confirmed,
// start sounds recorded by name, and a headless engine with frames of 1/64 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IRaceSounds.h"
#include "src/race/IStartLevelInfo.h"
#include "src/race/LevelScenarioMX.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/IInstanceCore.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A power of two, so frame times add up without rounding: 64 frames are exactly one second. Other
// lengths are cut to whole frames by a cast, for example 0.1 s is 6.4 and runs 6.
constexpr float kRaceDt = 1.0f / 64.0f;

// A rider's core as the race components query it: a body to follow and the crashed and finished flags.
class BareCore final : public IInstanceCore {
public:
    explicit BareCore(engine::GameObject* body) : body_(body) {}
    const std::string& Id() const override { return id_; }
    void set_Id(const std::string& id) override { id_ = id; }
    // Null when there is no body, so callers have to check the result before they follow it.
    engine::Transform* GetTransform() const override { return body_ ? body_->transform() : nullptr; }
    bool IsCrashed() const override { return crashed; }
    bool IsFinished() const override { return finished; }
    void set_IsFinished(bool f) override { finished = f; }
    // The correction, the getters and the trick and crash events are accepted and dropped. No
    // callback handed in here is ever called; a test that wants a crashed rider sets the flag
    // itself.
    void SpawnCorrection() override {}
    void LinkGetterGeneralValueByName(GeneralValueGetter) override {}
    void LinkGetterVehicleValueByName(VehicleValueGetter) override {}
    void AddCrashEvent(const engine::Delegate<void()>&) override {}
    void AddStartTrickEvent(const engine::Delegate<void(int)>&) override {}
    void AddCancelTrickEvent(const engine::Delegate<void()>&) override {}
    void AddTrickFixHoldedEvent(const engine::Delegate<void(int)>&) override {}
    void SetCheckTrick(std::function<bool(int)>) override {}
    void LinkGetterTrickIndexByName(std::function<int(const std::string&)>) override {}
    void LinkGetterTrickIndexByCategory(std::function<int(int, int)>) override {}
    bool crashed = false;
    bool finished = false;

private:
    engine::Ref<engine::GameObject> body_;
    std::string id_ = "1975";
};

// The level manager's part: events, the scenario's calls, a rider spawned at x 0, a finish counted.
class BareLevel final : public IRaceLevel {
public:
    // Of these events the class itself raises only finishedEvent, restarted and spawned.
    // PrepareRace, StartRace and StopRace just forward to the scenario, so a test that needs one
    // of the others has to see it raised elsewhere or invoke it.
    engine::Event<>& OnPrepareRace() override { return prepare; }
    engine::Event<>& OnRaceStarted() override { return started; }
    engine::Event<>& OnRaceFinished() override { return finishedEvent; }
    engine::Event<>& OnRaceStopped() override { return stopped; }
    engine::Event<>& OnRaceRestarted() override { return restarted; }
    engine::Event<>& OnInstantiatePlayer() override { return spawned; }
    engine::Event<>& OnPlayerCrash() override { return crash; }
    LevelDisciplineMode CurrentLevelDisciplineMode() const override { return LevelDisciplineMode::MX; }
    bool IsDisabled() const override { return false; }
    engine::GameObject* PlayerInstance() const override { return rider.Get(); }
    IInstanceCore* PlayerCore() const override { return core.get(); }
    bool IsLevelComplete() const override { return complete; }
    void set_IsLevelComplete(bool c) override { complete = c; }
    bool HasRespawn() const override { return respawn; }
    void set_HasRespawn(bool r) override { respawn = r; }
    ScoreController* GetScoreController() override { return score; }
    void PrepareRace() override {
        if (scenario) scenario->PrepareRace();
    }
    void StartRace() override {
        // Counted before the scenario is asked, so the number holds even with no scenario set.
        ++starts;
        if (scenario) scenario->StartRace();
    }
    void StopRace() override {
        if (scenario) scenario->StopRace();
    }
    void Restart() override {
        // The scenario restarts first; handlers of restarted run after its RestartRace has
        // returned.
        if (scenario) scenario->RestartRace();
        restarted.Invoke();
    }
    void InstantiatePlayer() override {
        // The old rider is destroyed at once, not at the end of the frame, so two riders never
        // stand in the scene together.
        if (engine::GameObject* old = rider.Get()) engine::Object::DestroyImmediate(old);
        engine::GameObject* r = engine::GameObject::Create("Rider");
        r->AddComponent<IsReadyToRace>();
        rider = r;
        // Both the rider and its core are in place before spawned is raised, since handlers may
        // ask for PlayerInstance or PlayerCore straight away. The new core also starts with the
        // crashed and finished flags cleared.
        core = std::make_shared<BareCore>(r);
        spawned.Invoke();
    }
    void DestroyPlayer() override {
        if (engine::GameObject* old = rider.Get()) engine::Object::DestroyImmediate(old);
        // From here PlayerInstance and PlayerCore give null until the next InstantiatePlayer. A
        // call with no rider does no harm, and no event is raised.
        rider.Reset();
        core.reset();
    }
    void NextRace() override {
        ++nextRaces;
        if (scenario) scenario->NextRace();
    }
    engine::Routine EndPointRiched() override {
        // One finish per race: a level already complete, or a rider who has crashed or finished,
        // ends the routine without counting. Without a core the finish still counts. Nothing in
        // this class clears the flag again, so whoever starts another race must call
        // set_IsLevelComplete(false).
        if (complete) co_return;
        if (core && (core->IsCrashed() || core->IsFinished())) co_return;
        if (core) core->set_IsFinished(true);
        // The flags and the counter are set before the event, so a handler already sees a
        // completed level and a second call from inside it would not count twice.
        complete = true;
        ++finishes;
        finishedEvent.Invoke();
    }

    engine::Event<> prepare, started, finishedEvent, stopped, restarted, spawned, crash;
    // Not owned, and checked for null before each call. A test may point it at another scenario
    // after BuildStart.
    LevelScenarioDefault* scenario = nullptr;
    ScoreController* score = nullptr;  // none unless a test puts one in the scene
    engine::Ref<engine::GameObject> rider;
    std::shared_ptr<BareCore> core;
    bool complete = false;
    bool respawn = false;
    int starts = 0;
    int finishes = 0;
    int nextRaces = 0;
};

class RecordedSounds final : public IRaceSounds {
public:
    // Names are kept in the order played, repeats included, so a test can check both sequence and
    // count.
    void PlaySound(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

class RecordedBanner final : public IStartLevelInfo {
public:
    // Both texts go into one entry, so Show("A", "B") is kept as "A / B". Hide leaves the list
    // alone: it is a history, not what is on screen now.
    void Show(const std::string& t, const std::string& s) override { shown.push_back(t + " / " + s); }
    void Hide() override { ++hides; }
    std::vector<std::string> shown;
    int hides = 0;
};

// Ghosts whose readiness the scenario confirms after its random delays.
class StandingGhosts final : public IGhostSpawner {
public:
    std::vector<engine::GameObject*> SpawnedGhosts() const override {
        std::vector<engine::GameObject*> out;
        for (const auto& g : ghosts) {
            // A ghost destroyed elsewhere leaves an empty reference behind. It is skipped here, so
            // the result can be shorter than the ghosts list and holds no null.
            if (engine::GameObject* o = g.Get()) out.push_back(o);
        }
        return out;
    }
    void DestroyAllGhosts() override {
        for (const auto& g : ghosts) {
            if (engine::GameObject* o = g.Get()) engine::Object::DestroyImmediate(o);
        }
        ghosts.clear();
    }
    // One nickname serves for whichever ghost is first; with no living ghost the answer is an
    // empty string.
    std::string FirstGhostNickname() const override { return SpawnedGhosts().empty() ? "" : nickname; }
    std::string nickname = "Ghost";
    engine::Event<>& OnInstantiateGhosts() override { return spawnedEvent; }
    engine::Transform* FirstGhostBody() const override {
        const auto spawned = SpawnedGhosts();
        return spawned.empty() ? nullptr : spawned.front()->transform();
    }
    engine::Event<> spawnedEvent;
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* g = engine::GameObject::Create("Ghost");
            // Marked as AI so that the ghost's readiness can be told from the player's. Adding
            // does not raise spawnedEvent; a test that depends on it has to invoke it.
            g->AddComponent<IsReadyToRace>()->AI = true;
            ghosts.emplace_back(g);
        }
    }
    std::vector<engine::Ref<engine::GameObject>> ghosts;
};

class RaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_race_");
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.frameDeltaTime = kRaceDt;
        s.persistentDataPath = (folder_ / "persistent").string();
        // The log is created before the runtime and released after it, so it is there for the
        // runtime's whole life.
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
        // Input state is static and outlives a test, so it is reset on both sides: here against
        // what ran before, and in TearDown for what comes next.
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        sounds = std::make_shared<RecordedSounds>();
        AllServices::Container().RegisterSingle<IRaceSounds>(sounds);
        // These are plain pointers to members of the fixture. TearDown must set them to null, or
        // they would point into a destroyed fixture.
        IRaceLevel::set_Current(&level);
        IStartLevelInfo::set_Current(&banner);
        IGhostSpawner::set_Current(&ghosts);
    }
    void TearDown() override {
        IRaceLevel::set_Current(nullptr);
        IStartLevelInfo::set_Current(nullptr);
        IGhostSpawner::set_Current(nullptr);
        // There may be no loader, but if there is one it must not carry this test's series into
        // the next.
        if (Loader* loader = Loader::Instance()) loader->set_LoadingTrackLevel(nullptr);
        AllServices::Container().Clear();
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        // The runtime goes while the level, banner and ghosts are still alive as members, so
        // components being shut down can still reach them.
        rt.reset();
        log.reset();
        std::error_code ignored;
        // With the error code, a folder that cannot be removed does not throw and fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    // The start of a track scene: lights, the sequence and the MX scenario on the level.
    void BuildStart(bool tutorial = false) {
        engine::GameObject* lights = engine::GameObject::Create("Lights");
        red = engine::GameObject::Create("Red");
        green = engine::GameObject::Create("Green");
        light = lights->AddComponent<GreenRedLight>();
        light->RedLight = red;
        light->GreenLight = green;
        light->Hide();
        engine::GameObject* seq = engine::GameObject::Create("Start");
        // The object stays inactive while the component is added, so isTutorialLevel is already
        // set when the component first becomes active.
        seq->SetActive(false);
        start = seq->AddComponent<InitialRaceBehaviour>();
        start->isTutorialLevel = tutorial;
        seq->SetActive(true);
        scenario = engine::GameObject::Create("Level")->AddComponent<LevelScenarioMX>();
        scenario->Init(&level, LevelDisciplineMode::MX);
        // The link runs both ways: Init gave the scenario the level, and this lets the level's
        // PrepareRace, StartRace and other calls reach the scenario.
        level.scenario = scenario;
    }
    // A series of the first MX division's kind, at race `race` with these wins.
    void Series(int race, int wins = 0, int ghostWins = 0) {
        GameLevel track("t1", "", "Whoops Valley", 3, 0, 0, 0);
        auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt, track, false,
                                                       std::function<void()>());
        // The race number and the results are set apart from each other, and nothing here checks
        // that they agree. Series(1, 0, 1) is race 1 with no win for the player and one for the
        // ghost.
        series->set_CurrentRacing(race);
        for (int i = 0; i < wins; ++i) series->SetRaceResult(true);
        for (int i = 0; i < ghostWins; ++i) series->SetGhostRaceResult(true);
        Loader::Instance()->set_LoadingTrackLevel(series);
    }
    void Frames(int n) { rt->RunFrames(n, kRaceDt); }
    // Frames until the state is reached (at most `limit` seconds); false when it never is.
    bool RunUntil(InitialRaceState state, float limit = 20.0f) {
        // The state is checked before each frame, so a state already reached costs no time, and
        // once more after the last frame. The default limit of 20 s is 1280 frames.
        for (int i = 0; i < static_cast<int>(limit / kRaceDt); ++i) {
            if (start->CurrentInitialRaceState() == state) return true;
            Frames(1);
        }
        return start->CurrentInitialRaceState() == state;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<RecordedSounds> sounds;
    BareLevel level;
    RecordedBanner banner;
    StandingGhosts ghosts;
    // Null until BuildStart has run, as are the pointers below. The scene owns the objects, so
    // nothing here deletes them.
    GreenRedLight* light = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* green = nullptr;
    InitialRaceBehaviour* start = nullptr;
    LevelScenarioMX* scenario = nullptr;
};

}  // namespace mx::test
