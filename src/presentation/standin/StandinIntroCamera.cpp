/*
 * Skips the intro of a newly started race: the level's spawn event raises a flag, and Update keeps
 * it until the start sequence reaches CinematicIntro.
 */
#include "src/presentation/standin/StandinIntroCamera.h"

#include "src/race/IRaceLevel.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx::standin {

void StandinIntroCamera::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnInstantiatePlayer().Add(this, &StandinIntroCamera::OnInstantiatePlayer);
        // Lets OnDestroy skip the removal when no handler was ever added.
        _listening = true;
    }
}

void StandinIntroCamera::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &StandinIntroCamera::OnInstantiatePlayer);
}

void StandinIntroCamera::OnInstantiatePlayer() {
    const IRaceLevel* level = IRaceLevel::Current();
    // Decided anew at each spawn, so a respawn also clears a request still waiting.
    _pending = level != nullptr && !level->HasRespawn() && !level->IsDisabled();
}

// The restart enters the intro after spawning the rider; the intro ends in the frame after.
void StandinIntroCamera::Update() {
    if (!_pending) return;
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start == nullptr || start->CurrentInitialRaceState() != InitialRaceState::CinematicIntro) return;
    // Cleared first, so one spawn skips one intro.
    _pending = false;
    start->SkipIntro();
}

}  // namespace mx::standin
