#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/replays/FloatEvent.h"
#include "src/replays/HeadLookStateEvent.h"
#include "src/replays/HoldedEvent.h"
#include "src/replays/LeanEvent.h"
#include "src/replays/SerializableVector2.h"
#include "src/replays/TrickEvent.h"

namespace mx {

// One rider's recorded run on one track. Its JSON form is read by every other client, so the members,
// their order and their types are fixed: do not reorder, rename or retype them.
//
// BodyAngle, BikeBodyPosition and PlayerHipsPosition grow together, one entry per recorder tick; the
// sample at index i stands for about ReplayTime * i / count seconds into the run. Event times are
// seconds since the record was made, the clock of ReplayTime.
struct Replay {
    std::vector<float> BodyAngle;                         // degrees about z, 0..360, 1 decimal
    std::vector<SerializableVector2> BikeBodyPosition;    // world x, y of the recorded body
    std::vector<SerializableVector2> PlayerHipsPosition;  // hips follower, local to its parent
    std::vector<FloatEvent> ScrubEvents;
    std::vector<FloatEvent> WhipEvents;  // never filled; other clients expect the key
    std::vector<TrickEvent> TricksEvents;
    std::vector<LeanEvent> LeanEvents;
    std::vector<HeadLookStateEvent> HeadLookStateEvents;
    std::vector<HoldedEvent> AccellerationEvents;
    std::vector<HoldedEvent> Trick360Event;   // never filled; other clients expect the key
    std::vector<FloatEvent> CrashEvents;      // value always 0
    std::vector<FloatEvent> WhipScrubSwitch;  // first entry at 0 s; 1 whip, 0 scrub
    float ReplayTime = 0.0f;
    int CurrentScrubBT = 0;
    int CurrentWhipBT = 0;
    int Current360BT = 0;
    int StrokeType = 0;
    int TotalScores = 0;
    int TotalTricks = 0;
    int Flow = 0;
    int Execution = 0;
    int Style = 0;
    int Difficulty = 0;
    int Variety = 0;
    int FMXPath = 0;

    bool operator==(const Replay&) const = default;
};
MX_JSON_RECORD(Replay, BodyAngle, BikeBodyPosition, PlayerHipsPosition, ScrubEvents, WhipEvents, TricksEvents,
               LeanEvents, HeadLookStateEvents, AccellerationEvents, Trick360Event, CrashEvents, WhipScrubSwitch,
               ReplayTime, CurrentScrubBT, CurrentWhipBT, Current360BT, StrokeType, TotalScores, TotalTricks, Flow,
               Execution, Style, Difficulty, Variety, FMXPath)

}  // namespace mx
