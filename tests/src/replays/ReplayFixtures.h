/*
 * Supplies one filled replay record and the exact JSON text it is expected to produce, for tests
 * that write and read replays. The two form a pair: a value changed in the record has to be
 * changed in the text as well, in its rounded and formatted form. Members the record leaves unset
 * still appear in the text, as [] or 0.
 */
#pragma once

#include <string>

#include "src/replays/Replay.h"

namespace mx::test {

// A small record touching every member kind: rounded samples, every event record, an enum value, a
// whole float, a fraction and an exponent.
inline Replay SampleReplay() {
    Replay r;
    r.BodyAngle = {357.9f, 12.0f};
    // The constructor rounds to two decimals, so the record itself already holds 10.01 and 0.12,
    // not the 10.005 and 0.125 given here.
    r.BikeBodyPosition = {SerializableVector2(10.005f, 0.125f)};
    r.PlayerHipsPosition = {SerializableVector2(0.375f, -0.125f)};
    r.ScrubEvents = {FloatEvent(1e-05f, 0.25f)};
    r.TricksEvents = {TrickEvent{1.25f, 3, 0.5f}};
    // Enum values are written as numbers: Forward becomes 2 in the text, and LeanBack below
    // becomes 1.
    r.LeanEvents = {LeanEvent{2.0f, LeanStates::Forward}};
    r.HeadLookStateEvents = {HeadLookStateEvent{2.5f, HeadLookState::LeanBack}};
    r.AccellerationEvents = {HoldedEvent{0.0f, 1.2f, false}};
    r.CrashEvents = {FloatEvent(3.0f, 0.0f)};
    r.WhipScrubSwitch = {FloatEvent(0.0f, 1.0f)};
    r.ReplayTime = 61.3f;
    r.CurrentScrubBT = 1;
    r.CurrentWhipBT = 2;
    r.StrokeType = 1;
    r.TotalScores = 1500;
    r.TotalTricks = 3;
    r.Flow = 10;
    r.Execution = 20;
    r.Style = 30;
    r.Difficulty = 40;
    r.Variety = 50;
    return r;
}

// Its JSON, as every client writes it.
inline const std::string kSampleJson =
    R"({"BodyAngle":[357.9,12.0],"BikeBodyPosition":[{"x":10.01,"y":0.12}],"PlayerHipsPosition":[{"x":0.38,"y":-0.12}],)"
    R"("ScrubEvents":[{"EventTime":1E-05,"Value":0.25}],"WhipEvents":[],)"
    R"("TricksEvents":[{"EventTime":1.25,"Trick":3,"HoldedTime":0.5}],"LeanEvents":[{"EventTime":2.0,"State":2}],)"
    R"("HeadLookStateEvents":[{"EventTime":2.5,"State":1}],)"
    R"("AccellerationEvents":[{"EventTime":0.0,"HoldedTime":1.2,"AdditionalParameter":false}],"Trick360Event":[],)"
    R"("CrashEvents":[{"EventTime":3.0,"Value":0.0}],"WhipScrubSwitch":[{"EventTime":0.0,"Value":1.0}],)"
    R"("ReplayTime":61.3,"CurrentScrubBT":1,"CurrentWhipBT":2,"Current360BT":0,"StrokeType":1,"TotalScores":1500,)"
    R"("TotalTricks":3,"Flow":10,"Execution":20,"Style":30,"Difficulty":40,"Variety":50,"FMXPath":0})";

}  // namespace mx::test
