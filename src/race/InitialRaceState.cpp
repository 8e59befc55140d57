/*
 * Turns a start sequence state into its name as a string literal, which the caller may keep and
 * must not free.
 */
#include "src/race/InitialRaceState.h"

namespace mx {

const char* ToString(InitialRaceState state) {
    // There is no default case, so a compiler that checks enum switches can warn when a new state
    // has no name here.
    switch (state) {
        case InitialRaceState::None:
            return "None";
        case InitialRaceState::CinematicIntro:
            return "CinematicIntro";
        case InitialRaceState::CallGhostsReadyAtRandomTime:
            return "CallGhostsReadyAtRandomTime";
        case InitialRaceState::AwaitAllReady:
            return "AwaitAllReady";
        case InitialRaceState::AllReady:
            return "AllReady";
        case InitialRaceState::InitStartTextInfo:
            return "InitStartTextInfo";
        case InitialRaceState::StartTextsInfoProcessView:
            return "StartTextsInfoProcessView";
        case InitialRaceState::RedState:
            return "RedState";
        case InitialRaceState::GreenState:
            return "GreenState";
        case InitialRaceState::InRace:
            return "InRace";
        case InitialRaceState::SelectPath:
            return "SelectPath";
        case InitialRaceState::AwaitSelectPath:
            return "AwaitSelectPath";
        case InitialRaceState::SelectTurn:
            return "SelectTurn";
        case InitialRaceState::AwaitSelectTurn:
            return "AwaitSelectTurn";
    }
    // Reached only by a value outside the enum, such as 14 cast to the type, so the result is
    // never null.
    return "?";
}

}  // namespace mx
