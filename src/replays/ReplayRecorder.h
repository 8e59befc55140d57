#pragma once
// Records the player's own head-to-head run (and a practice of a head-to-head division) into a Replay
// and disposes of it when the race finishes: serialised on a worker, compressed, kept as the local best
// of "MX" and "SX" runs and posted to the game service's "/replay" so other players can race it. One
// per track scene; it outlives the player's vehicle, which it re-wires at every spawn and respawn.
//
// The accelerator handlers belong to the scene's riding input, which also outlives the vehicle: they
// are subscribed once per input component, never again at a respawn (a press would otherwise be
// counted once per wiring). A local best that cannot be written is logged and the run is still posted.
// A practice's new best becomes the next run's ghost (the bike's best always, the best ever unless the
// ghost there is faster).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/account/protocol/ReplayObject.h"
#include "src/account/protocol/ReplayPost.h"
#include "src/replays/Replay.h"
#include "src/riding/abilities/HeadLookState.h"

namespace mx {

class CoreMX;
class ScoreController;
class UIGameInputHandler;

class ReplayRecorder : public engine::MonoBehaviour {
public:
    enum class ReplayRecorderState { AwaitRecord = 0, StartRecord = 1, Recording = 2, StopRecord = 3 };
    enum class UpdateMethod { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = default;

    // The scene's recorder; null outside a track scene.
    static ReplayRecorder* Instance();

    ReplayRecorderState CurrentRecorderState = ReplayRecorderState::AwaitRecord;
    std::optional<Replay> currentReplay;
    engine::Ref<engine::Transform> BodyToRecord;
    engine::Ref<engine::Transform> PlayerHips;
    engine::Ref<CoreMX> Core;
    float start_record_time = 0.0f;
    // The track scene samples on the physics step, where the body moves.
    UpdateMethod updateMethod = UpdateMethod::FixedUpdate;
    bool DebugRec = false;
    engine::Ref<mx::ScoreController> ScoreController;
    std::string JsonPost;      // the body of the last post
    std::string JsonCallback;  // the reply of the last post
    // Raised with each post as it goes out (the main job logs it, the opponents tool keeps its replay
    // text); before a sign-in has named the game service the post is then dropped, logged.
    engine::Event<const ReplayPost&> ReplayPosting;

    // Wires the current vehicle of the level: its body, hips and core, and its events.
    void AddListenersForEvent();
    void ProcessStates();
    void StopRec();
    void SendReplayRecord(const Replay& replayRecord, const std::string& replayRecordJsonCompress, int pathNum);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    float Now() const;
    void OnRaceStarted();
    void OnRaceFinished();
    void OnPlayerSpawned();
    void SubscribeInput();
    void OnCrash();
    void OnTrick(int trick);
    void OnTrickHeld(float dt);
    void OnLean(LeanStates state);
    void OnHeadLook(HeadLookState state);
    void OnAccelDown();
    void OnAccelHeld(float dt);
    void Complete(Replay replay, const std::string& bikeId, int pathNum, std::optional<std::string> json);
    void RaceTheNewBest(const ReplayObject& saved, const Replay& replay);

    engine::Ref<UIGameInputHandler> _input;
    bool _listening = false;

    static inline engine::Ref<ReplayRecorder> _instance;
};

}  // namespace mx
