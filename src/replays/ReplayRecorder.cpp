/*
 * Records the local rider's run and hands it on when the race ends. Race events only set the
 * requested state; ProcessStates, called from one chosen update method, creates the record, adds a
 * sample per call and finally calls StopRec. Input, crash, trick, lean and look handlers append to
 * the same record with times relative to its start, and do nothing while no record exists. StopRec
 * moves the record out and has it serialised asynchronously; Complete then compresses the text,
 * saves a local best where the discipline keeps one and posts the run if it qualifies.
 */
#include "src/replays/ReplayRecorder.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/account/ProfileServerCommands.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/MathExtension.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "src/levels/IAppliedBike.h"
#include "src/levels/LevelManager.h"
#include "src/race/IPathSelector.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/scoring/ScoreController.h"
#include "src/replays/BestReplay.h"
#include "src/replays/Compressor.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayDivision.h"
#include "src/riding/CoreMX.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

namespace {

// A borrowed pointer, null when there is no loader or no series. Callers look it up at each use
// instead of keeping it, since the series may have changed by the time serialising is done.
TrackLevelInfo* Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

// Used twice: to decide whether a race is recorded at all, and again in Complete, so a run
// recorded through DebugRec in another mode is not passed on for posting.
bool HeadToHead(const TrackLevelInfo& series) {
    return series.PlayMode() == PlayMode::Multiplayer || series.PlayMode() == PlayMode::SpecialVesk;
}

std::string AppliedBike() {
    if (const IAppliedBike* bikes = AllServices::Container().Single<IAppliedBike>())
        return bikes->GetAppliedPref(false);
    // With no bike service registered, the run still gets an id to be filed under.
    return "1975";
}

int CurrentPath() {
    const IPathSelector* selector = IPathSelector::Current();
    return selector != nullptr ? selector->CurrentPath() : 0;
}

}  // namespace

ReplayRecorder* ReplayRecorder::Instance() {
    return _instance.Get();
}

void ReplayRecorder::Awake() {
    // The latest recorder to wake takes over the instance; OnDestroy clears it only if it still
    // points to itself, so an old recorder cannot wipe out its successor.
    _instance = this;
}

void ReplayRecorder::Start() {
    currentReplay.reset();
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnRaceStarted().Add(this, &ReplayRecorder::OnRaceStarted);
        level->OnRaceFinished().Add(this, &ReplayRecorder::OnRaceFinished);
        level->OnInstantiatePlayer().Add(this, &ReplayRecorder::OnPlayerSpawned);
        // Remembers that the handlers were really added, as the level may have been missing here;
        // OnDestroy removes them only then.
        _listening = true;
    }
    // A controller that is already assigned is kept; the level is asked only when there is none.
    if (!ScoreController) {
        if (LevelManager* level = LevelManager::Instance()) ScoreController = level->GetScoreController();
    }
    // A rider spawned before the recorder started is wired now.
    AddListenersForEvent();
}

void ReplayRecorder::OnDisable() {
    // Disabling throws away an unfinished run. The handlers and the sampling then find no record
    // and do nothing until the next start.
    currentReplay.reset();
}

void ReplayRecorder::OnDestroy() {
    if (_listening) {
        if (IRaceLevel* level = IRaceLevel::Current()) {
            level->OnRaceStarted().Remove(this, &ReplayRecorder::OnRaceStarted);
            level->OnRaceFinished().Remove(this, &ReplayRecorder::OnRaceFinished);
            level->OnInstantiatePlayer().Remove(this, &ReplayRecorder::OnPlayerSpawned);
        }
    }
    if (UIGameInputHandler* input = _input.Get()) {
        input->AccelOnDown.Remove(this, &ReplayRecorder::OnAccelDown);
        input->AccelHolded.Remove(this, &ReplayRecorder::OnAccelHeld);
    }
    if (_instance.Get() == this) _instance.Reset();
}

float ReplayRecorder::Now() const {
    return engine::Time::time();
}

void ReplayRecorder::OnPlayerSpawned() {
    AddListenersForEvent();
}

// Runs from Start and again at each spawn, so it must tolerate repeats. A rider already wired is
// recognised by its CoreMX and skipped; adding the handlers twice would record each crash and
// trick twice.
void ReplayRecorder::AddListenersForEvent() {
    SubscribeInput();
    IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
    CoreMX* core = rider != nullptr ? rider->GetComponentInChildren<CoreMX>() : nullptr;
    if (core == nullptr || core == Core.Get()) return;
    Core = core;
    BodyToRecord = core->transform();
    // Found by its path in the rider's hierarchy. If nothing is there, sampling writes zero for
    // the hips instead of leaving the entry out.
    engine::Transform* hips = core->transform()->Find("Rider/PhysicsHips");
    PlayerHips = hips;
    // A new vehicle copy brings new events; the old copy's went with it.
    core->AddCrashEvent(engine::Delegate<void()>(this, &ReplayRecorder::OnCrash));
    if (auto* animation = core->GetComponentInChildren<AnimationMXController>(true)) {
        animation->DoTrickEvent.Add(this, &ReplayRecorder::OnTrick);
        animation->LatestTrickHolded.Add(this, &ReplayRecorder::OnTrickHeld);
    }
    if (auto* lean = core->GetComponentInChildren<IKLeanController>(true))
        lean->StateChanged.Add(this, &ReplayRecorder::OnLean);
    if (auto* look = core->GetComponentInChildren<LookObjTarget>(true))
        look->LookStateChanged.Add(this, &ReplayRecorder::OnHeadLook);
}

void ReplayRecorder::SubscribeInput() {
    UIGameInputHandler* input = UIGameInputHandler::Instance();
    // Subscribing twice to the same handler would count held throttle time double. When the
    // handler has been replaced, the old one is released first.
    if (input == nullptr || input == _input.Get()) return;
    if (UIGameInputHandler* old = _input.Get()) {
        old->AccelOnDown.Remove(this, &ReplayRecorder::OnAccelDown);
        old->AccelHolded.Remove(this, &ReplayRecorder::OnAccelHeld);
    }
    _input = input;
    input->AccelOnDown.Add(this, &ReplayRecorder::OnAccelDown);
    input->AccelHolded.Add(this, &ReplayRecorder::OnAccelHeld);
}

void ReplayRecorder::OnRaceStarted() {
    // DebugRec skips every condition. Otherwise there must be a head-to-head series and a scenario
    // that agrees to record.
    bool start = DebugRec;
    if (!start) {
        const TrackLevelInfo* series = Series();
        LevelManager* level = LevelManager::Instance();
        LevelScenarioDefault* scenario = level != nullptr ? level->LevelScenario() : nullptr;
        start = series != nullptr && HeadToHead(*series) && scenario != nullptr && scenario->CheckStartRec();
    }
    if (start) CurrentRecorderState = ReplayRecorderState::StartRecord;
}

void ReplayRecorder::OnRaceFinished() {
    // Set even when nothing was recorded; StopRec then finds no record and returns.
    CurrentRecorderState = ReplayRecorderState::StopRecord;
}

void ReplayRecorder::Update() {
    // Exactly one of the three callbacks passes for a given setting, so a frame or physics step is
    // not sampled through two of them.
    if (updateMethod == UpdateMethod::Update) ProcessStates();
}
void ReplayRecorder::FixedUpdate() {
    if (updateMethod == UpdateMethod::FixedUpdate) ProcessStates();
}
void ReplayRecorder::LateUpdate() {
    if (updateMethod == UpdateMethod::LateUpdate) ProcessStates();
}

void ReplayRecorder::ProcessStates() {
    switch (CurrentRecorderState) {
        case ReplayRecorderState::StopRecord:
            StopRec();
            return;
        case ReplayRecorderState::Recording: {
            if (!currentReplay) return;
            engine::Transform* body = BodyToRecord.Get();
            // The three lists grow together or not at all, because ReplayPlayer refuses a record
            // whose lists differ in length. With no body the sample is skipped, yet the run time
            // still advances.
            if (body != nullptr) {
                const engine::Vector3 p = body->position();
                currentReplay->BikeBodyPosition.emplace_back(p.x, p.y);
                const engine::Transform* hips = PlayerHips.Get();
                const engine::Vector3 h = hips != nullptr ? hips->localPosition() : engine::Vector3(0.0f);
                currentReplay->PlayerHipsPosition.emplace_back(h.x, h.y);
                currentReplay->BodyAngle.push_back(MathExtension::AfterDot(body->eulerAngles().z, 1));
            }
            currentReplay->ReplayTime = Now() - start_record_time;
            return;
        }
        case ReplayRecorderState::StartRecord:
            engine::Debug::Log("replay rec started");
            // Replaces any record left over with an empty one. The first sample is taken on the
            // next call, and event times count from the start time set below.
            currentReplay.emplace();
            CurrentRecorderState = ReplayRecorderState::Recording;
            start_record_time = Now();
            // The race screen's switch starts on the scrub.
            currentReplay->WhipScrubSwitch.emplace_back(0.0f, 0.0f);
            return;
        case ReplayRecorderState::AwaitRecord:
            return;
    }
}

void ReplayRecorder::StopRec() {
    if (!currentReplay) return;
    // Leaving StopRecord at once makes sure that a run is handed on a single time, although
    // ProcessStates keeps being called.
    CurrentRecorderState = ReplayRecorderState::AwaitRecord;
    const TrackLevelInfo* series = Series();
    LevelManager* level = LevelManager::Instance();
    const bool fmx = series != nullptr && series->Discipline() == LevelDisciplineMode::FMX;
    // A multiplayer FMX run that ended because the time ran out is dropped here, before any
    // serialising, local best or post.
    if (series != nullptr && series->PlayMode() == PlayMode::Multiplayer && fmx && level != nullptr &&
        level->CheckTimeUp()) {
        engine::Debug::Log("Time is up. Rec not send");
        currentReplay.reset();
        return;
    }
    Replay replay = std::move(*currentReplay);
    // Moving from an optional leaves it engaged with an emptied value. The reset is what tells the
    // event handlers that recording is over.
    currentReplay.reset();
    const int pathNum = fmx ? CurrentPath() : 0;
    replay.FMXPath = pathNum;
    // Measured again so that the length reaches up to this moment, not just to the last sample.
    replay.ReplayTime = Now() - start_record_time;
    // With no score controller the score fields keep their defaults and the run still goes on.
    if (const mx::ScoreController* score = ScoreController.Get()) {
        replay.TotalScores = score->TotalScore;
        replay.TotalTricks = score->TotalCounterRace();
        replay.Flow = score->TotalFlowRace;
        replay.Execution = score->TotalExecutionPointsRace;
        replay.Style = score->TotalStylePointsRace;
        replay.Difficulty = score->TotalDifficultyPointsRace;
        replay.Variety = score->TotalVarietyPointsRace;
    }
    replay.StrokeType = PrefsHelper::GetInt("CurrentStroke", 0);
    replay.CurrentScrubBT = PrefsHelper::GetInt("CurrentScrub", 0);
    replay.CurrentWhipBT = PrefsHelper::GetInt("CurrentWhip", 0);
    replay.Current360BT = PrefsHelper::GetInt("Current360", 0);
    // Read now, so that the local best is filed under the bike of this run even if another is
    // chosen while the text is being made.
    const std::string bikeId = AppliedBike();
    // The recorder may be destroyed before the text is ready. The Ref then gives null and the
    // result is dropped, where a captured this would dangle.
    engine::Ref<ReplayRecorder> self(this);
    // The worker gets its own copy; the continuation keeps the record for the post.
    Replay kept = replay;
    // The lambda is mutable so that its captured record can be moved on; in a const lambda the
    // same move would quietly copy all the sample lists.
    QuorExt::ToJsonAsync(std::move(replay),
                         [self, kept = std::move(kept), bikeId, pathNum](std::optional<std::string> json) mutable {
                             if (ReplayRecorder* recorder = self.Get())
                                 recorder->Complete(std::move(kept), bikeId, pathNum, std::move(json));
                         });
}

void ReplayRecorder::Complete(Replay replay, const std::string& bikeId, int pathNum, std::optional<std::string> json) {
    if (!json) {
        engine::Debug::LogError("ReplayRecorder: the run did not serialise; it is neither kept nor posted");
        return;
    }
    // Compressed once; the local best and the post share this text.
    const std::string text = Compressor::Compress(*json);
    engine::Debug::Log("ToJsonAsync Complete");
    const TrackLevelInfo* series = Series();
    if (series == nullptr) {
        engine::Debug::LogWarning("ReplayRecorder: no race series; the run is neither kept nor posted");
        return;
    }
    const LevelDisciplineMode discipline = series->Discipline();
    const std::string division = std::to_string(ReplayDivision::Of(*series));
    // Only these two disciplines keep a local best by time; a run of another discipline goes
    // straight to the posting test.
    if (discipline == LevelDisciplineMode::MX || discipline == LevelDisciplineMode::SX) {
        // A best that cannot be written costs the best, never the post.
        std::optional<ReplayObject> saved;
        try {
            saved = BestReplay::Instance()->SaveBestReplay(division, series->GetCurrentLevelName(), bikeId,
                                                           replay.ReplayTime, text);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("ReplayRecorder: the local best was not written: ") + e.what());
        }
        // An empty result, whether returned by the save or left by an exception, means there is no
        // new best, so the practice ghost stays as it was.
        if (saved && series->IsPractice()) RaceTheNewBest(*saved, replay);
    }
    // The limit itself is excluded: with a maximum of 300, a run of 299.9 is sent and one of 300
    // is not.
    if (replay.ReplayTime < static_cast<float>(series->Level().MaxReplayLength) && HeadToHead(*series))
        SendReplayRecord(replay, text, pathNum);
}

void ReplayRecorder::RaceTheNewBest(const ReplayObject& saved, const Replay& replay) {
    // The next practice run races the new best: always the bike's best, the best ever only when it is
    // not slower than the ghost already there.
    const PracticeType type = MultiplayerReplaysLoader::PracticeType;
    // A reference to the loader's own static, so the assignment at the end replaces the ghost that
    // the loader holds.
    std::optional<ReplayData>& ghost = MultiplayerReplaysLoader::GhostData;
    bool take = type == PracticeType::BestBike;
    if (type == PracticeType::BestEver) {
        // No ghost can mean no data, an empty list or an empty first slot. All three must be ruled
        // out before its time is read below.
        const bool none = !ghost || ghost->DecodedReplays.empty() || !ghost->DecodedReplays.front();
        // Negated so that a tie goes to the new run: against a ghost of 61.2 a run of 61.2 is
        // taken, while a ghost of 60.9 stays.
        take = none || !(ghost->DecodedReplays.front()->ReplayTime < replay.ReplayTime);
    }
    if (!take) return;
    ReplayData data;
    data.ReplayObject = saved;
    // The decoded record goes into slot 0, the one a ReplayPlayer reads by default, beside the
    // saved form set above.
    data.DecodedReplays.emplace_back(replay);
    ghost = std::move(data);
}

void ReplayRecorder::SendReplayRecord(const Replay& replayRecord, const std::string& replayRecordJsonCompress,
                                      int pathNum) {
    const TrackLevelInfo* series = Series();
    if (series == nullptr) return;
    ReplayPost post;
    post.trackId = series->GetCurrentLevelName();
    post.vehicleId = AppliedBike();
    post.division = ReplayDivision::Of(*series);
    post.mode = static_cast<int>(series->Discipline());
    post.encodedReplay = replayRecordJsonCompress;
    post.playerId = 0;
    post.pathNum = pathNum;
    post.replayDuration = replayRecord.ReplayTime;
    // Debug runs stop before the event below, so listeners do not hear of them either.
    if (DebugRec) {
        engine::Debug::Log("ReplayRecorder: debug recording, nothing is posted");
        return;
    }
    JsonPost = QuorExt::ToJson(post);
    // Raised before the address and client checks: listeners get the post even when it cannot be
    // sent.
    ReplayPosting.Invoke(post);
    // Before the first sign-in names the game service there is nowhere to post to.
    if (ProfileServerCommands::GameServiceNotAssigned()) {
        engine::Debug::LogWarning("ReplayRecorder: no game-service address yet; the run is not posted");
        return;
    }
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) {
        engine::Debug::LogError("ReplayRecorder: no game-service client; the run is not posted");
        return;
    }
    // The reply can arrive after the recorder is gone. It is still logged then, but stored only
    // while the recorder exists.
    engine::Ref<ReplayRecorder> self(this);
    client->PostReplay(JsonPost, [self](const std::string& reply) {
        engine::Debug::Log("send replay callback " + reply);
        if (ReplayRecorder* recorder = self.Get()) recorder->JsonCallback = reply;
    });
}

void ReplayRecorder::OnCrash() {
    if (!currentReplay) return;
    // Only the time matters for a crash; ReplayPlayer does not read the value.
    currentReplay->CrashEvents.emplace_back(Now() - start_record_time, 0.0f);
}

void ReplayRecorder::OnTrick(int trick) {
    if (!currentReplay) return;
    // The hold time starts at zero and is filled in by OnTrickHeld.
    currentReplay->TricksEvents.push_back({Now() - start_record_time, trick, 0.0f});
}

void ReplayRecorder::OnTrickHeld(float dt) {
    if (!currentReplay || currentReplay->TricksEvents.empty()) return;
    // Each report adds to the latest trick, so three calls of 0.02 make 0.06. Reports that come
    // before the first recorded trick have no entry to grow and are dropped.
    currentReplay->TricksEvents.back().HoldedTime += dt;
}

void ReplayRecorder::OnLean(LeanStates state) {
    if (!currentReplay) return;
    currentReplay->LeanEvents.push_back({Now() - start_record_time, state});
}

void ReplayRecorder::OnHeadLook(HeadLookState state) {
    if (!currentReplay) return;
    currentReplay->HeadLookStateEvents.push_back({Now() - start_record_time, static_cast<mx::HeadLookState>(state)});
}

void ReplayRecorder::OnAccelDown() {
    if (!currentReplay) return;
    // Opens a new press with no length yet. ReplayPlayer holds the throttle for the hold time
    // gathered in OnAccelHeld.
    currentReplay->AccellerationEvents.push_back({Now() - start_record_time, 0.0f, false});
}

void ReplayRecorder::OnAccelHeld(float dt) {
    // A press begun before recording has no entry, so its held time is ignored until the throttle
    // goes down again.
    if (!currentReplay || currentReplay->AccellerationEvents.empty()) return;
    currentReplay->AccellerationEvents.back().HoldedTime += dt;
}

}  // namespace mx
