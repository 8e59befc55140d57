#pragma once

namespace mx {

// Where a race's start sequence stands; the scenario of the discipline moves it on each frame.
enum class InitialRaceState {
    None = 0,
    CinematicIntro = 1,
    CallGhostsReadyAtRandomTime = 2,
    AwaitAllReady = 3,
    AllReady = 4,
    InitStartTextInfo = 5,
    StartTextsInfoProcessView = 6,
    RedState = 7,
    GreenState = 8,
    InRace = 9,
    SelectPath = 10,
    AwaitSelectPath = 11,
    SelectTurn = 12,
    AwaitSelectTurn = 13,
};

const char* ToString(InitialRaceState state);

}  // namespace mx
