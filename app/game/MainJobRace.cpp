/*
 * Sends the first MX division's first track to the scene loader and then follows the race in the
 * loaded scene. A watcher component put into that scene subscribes to the level, start sequence
 * and recorder events, adds the scripted rider when one is wanted, and logs what happens. Its
 * result goes into static state, since the run polls it from outside the scene. The order is
 * enter, wait for the scene, install the watcher, then poll for the finish; a reset is needed
 * before a second run.
 */
#include "app/game/MainJobRace.h"

#include <cstdio>
#include <map>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "src/content/Loader.h"
#include "src/levels/Division.h"
#include "src/levels/LevelManager.h"
#include "src/levels/LevelRideScript.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/presentation/camera/GameCameraModes.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/finish/LapCounter.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/replays/ReplayRecorder.h"

namespace mx::app {

namespace {

// The race's track: the first MX division's first track.
constexpr const char* kDivision = "0_1";

// Written in one go by the watcher, so time is meaningful once finished is true and is 0 before
// that.
struct RaceProgress {
    bool finished = false;
    float time = 0.0f;
};

RaceProgress& Progress() {
    static RaceProgress progress;
    return progress;
}

// The scripted rider is the default. Reset leaves this choice alone, so it carries over to a
// second run.
bool& ScriptedRider() {
    static bool scripted = true;
    return scripted;
}

std::string Seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(s));
    return buf;
}

// What the audio layer started since the race scene began, from its recorder: the named sounds and
// playlists asked for, then the clips that started sounding, each with its count.
std::string SoundsStarted(double since) {
    // Ordered maps, so the log lists names alphabetically whatever order they sounded in.
    std::map<std::string, int> asked;
    std::map<std::string, int> clips;
    for (const engine::AudioRecord& r : engine::AudioSystem::Instance().recorder().records()) {
        // The recorder also holds what played before this scene, such as menu sounds; since is on
        // the audio clock, like the records' times.
        if (r.time < since) continue;
        if (r.kind == "PlaySound" || r.kind == "StartPlaylist") ++asked[r.name];
        if (r.kind == "voice" || r.kind == "oneshot") ++clips[r.name];
    }
    // Counts of horn 1 and land 3 become "horn x1, land x3"; no counts at all become "none".
    const auto list = [](const std::map<std::string, int>& counts) {
        std::string out;
        for (const auto& [name, n] : counts) out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(n);
        return out.empty() ? std::string("none") : out;
    };
    return "Race sounds: " + list(asked) + "; clips: " + list(clips);
}

// Rides each new rider of the scene and logs the race.
class RaceWatch final : public engine::MonoBehaviour {
public:
    void Start() override {
        // Taken before anything else in the scene's watch, as the lower bound for the sound
        // summary at the finish.
        audioSince_ = engine::AudioSystem::Instance().clock();
        level_ = LevelManager::Instance();
        LevelManager* level = level_.Get();
        // Without a level manager nothing is subscribed and no rider is added, so this watcher can
        // never report a finish.
        if (level == nullptr) {
            engine::Debug::LogError("Race: the track scene has no level manager");
            return;
        }
        level->OnRaceFinished().Add(this, &RaceWatch::OnFinished);
        level->OnRaceStarted().Add([] { engine::Debug::Log("Race: started"); });
        level->OnRaceStarted().Add([] {
            const GameCameraModes* modes = GameCameraModes::Instance();
            engine::Debug::Log(std::string("Race camera: ") +
                               (modes != nullptr ? GameCameraModes::ModeName(modes->CurrentMode()) : "none"));
        });
        level->OnPlayerCrash().Add([] { engine::Debug::Log("Race: the rider crashed"); });
        if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
            start->StateChanged.Add(
                [](InitialRaceState s) { engine::Debug::Log(std::string("Start sequence: ") + ToString(s)); });
        }
        // recording_ notes that a post can be expected. Without a recorder, Update doesn't wait
        // for one.
        if (ReplayRecorder* recorder = ReplayRecorder::Instance()) {
            recorder->ReplayPosting.Add(this, &RaceWatch::OnReplayPosting);
            recording_ = true;
        }
        // With a person riding, the watcher still logs everything and only the rider script is
        // left out.
        if (!ScriptedRider()) return;
        gameObject()->AddComponent<LevelRideScript>();
    }

    void Update() override {
        // The race counts as done once its run is posted (or a little after the finish without one).
        if (finishedAt_ >= 0.0f && !Progress().finished &&
            (posted_ || !recording_ || engine::Time::time() - finishedAt_ > kPostWaitSeconds)) {
            Progress() = {true, raceTime_};
        }
        // Searched for on each frame, so a counter that appears late is still found. A line is
        // logged only when the lap changes, and lap 0 is passed over.
        const LapCounter* laps = engine::Object::FindObjectOfType<LapCounter>();
        if (laps != nullptr && laps->currentLap != lap_ && laps->currentLap > 0) {
            lap_ = laps->currentLap;
            engine::Debug::Log("Race: lap " + std::to_string(lap_) + " / " + std::to_string(laps->totalLaps));
        }
    }

private:
    // Only notes the result; Update publishes it, because the replay may still be on its way. The
    // race time comes from the race's own timer, 0 without one, while finishedAt_ is on the game
    // clock that the wait is measured with.
    void OnFinished() {
        const GameTimerController* clock = GameTimerController::Instance();
        const float time = clock != nullptr && clock->GameTimer() != nullptr ? clock->GameTimer()->CurrentTime() : 0.0f;
        raceTime_ = time;
        finishedAt_ = engine::Time::time();
        engine::Debug::Log("Race: finished in " + Seconds(time) + " s");
        engine::Debug::Log(SoundsStarted(audioSince_));
    }

    // May come before or after the finish event: posted_ stays set, and Update asks for both.
    void OnReplayPosting(const ReplayPost& post) {
        posted_ = true;
        engine::Debug::Log("Race: replay posted to the game service: track " + post.trackId + ", division " +
                           std::to_string(post.division) + ", " + Seconds(post.replayDuration) + " s, " +
                           std::to_string(post.encodedReplay.size()) + " characters of replay text");
    }

    static constexpr float kPostWaitSeconds = 3.0f;
    engine::Ref<LevelManager> level_;
    int lap_ = 0;
    bool recording_ = false;
    bool posted_ = false;
    // Negative means not finished yet, since 0 is a valid game time.
    float finishedAt_ = -1.0f;
    float raceTime_ = 0.0f;
    double audioSince_ = 0.0;
};

}  // namespace

bool MainJobRace::Enter() {
    MenuLevels* menus = MenuLevels::Instance();
    const auto& multiplayer = menus != nullptr ? menus->Multiplayer() : nullptr;
    const auto division = multiplayer ? multiplayer->FindDivisionByDisciplineId(kDivision) : nullptr;
    // A division without tracks counts as missing, which also guards the front() below.
    if (!division || division->Levels().empty()) {
        engine::Debug::LogError(std::string("Race: the menus know no division ") + kDivision + " with a track");
        return false;
    }
    const GameLevel& level = division->Levels().front();
    auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::string(kDivision), level, false,
                                                   std::function<void()>());
    engine::Debug::Log("Race: entering " + level.Name + " of division " + kDivision + ", " +
                       std::to_string(level.Laps) + " lap(s)");
    // The loader must already exist here. The scene isn't awaited; OnTrackSceneLoaded picks up
    // from there.
    Loader::Instance()->LoadTrackScene(series, nullptr);
    return true;
}

// Call it after the track scene has loaded, because the watcher looks up the scene's level manager
// and recorder once, when it starts.
void MainJobRace::OnTrackSceneLoaded() {
    engine::GameObject::Create("RaceWatch")->AddComponent<RaceWatch>();
}

bool MainJobRace::Finished() {
    return Progress().finished;
}

float MainJobRace::RaceTime() {
    return Progress().time;
}

void MainJobRace::Reset() {
    Progress() = {};
}

void MainJobRace::set_ScriptedRider(bool scripted) {
    ScriptedRider() = scripted;
}

}  // namespace mx::app
