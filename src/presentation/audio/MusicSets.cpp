/*
 * Chooses the playlist for special races when the race start announces its turn selection. Start
 * sets a moment half a second ahead, Update waits for it and subscribes Initialize to the event,
 * and Initialize passes the chosen set to the current level music. OnDestroy takes the
 * subscription back.
 */
#include "src/presentation/audio/MusicSets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/content/Loader.h"
#include "src/levels/track/ILevelMusic.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

void MusicSets::BuildTrackScene() {
    engine::GameObject::Create("MusicSets")->AddComponent<MusicSets>();
}

// The start sequence is set up by then.
void MusicSets::Start() {
    // On the game clock: started at 12.0, the first Update at or after 12.5 does the subscribing.
    _listenAt = engine::Time::time() + 0.5f;
}

void MusicSets::Update() {
    if (_listening || _listenAt < 0.0f || engine::Time::time() < _listenAt) return;
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
        start->StartSelectTurnEvent.Add(this, &MusicSets::Initialize);
        _listening = true;
    }
    // Negative means no attempt is pending. It is set even when no race start was found, so there
    // is a single attempt and the music then stays as it is.
    _listenAt = -1.0f;
}

// The race start may be gone before this object, hence the second null check.
void MusicSets::OnDestroy() {
    if (!_listening) return;
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
        start->StartSelectTurnEvent.Remove(this, &MusicSets::Initialize);
}

void MusicSets::Initialize() {
    const Loader* loader = Loader::Instance();
    const TrackLevelInfo* series = loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
    ILevelMusic* music = ILevelMusic::Current();
    // Without a series, as when no loader exists, or without level music there is nothing to
    // switch.
    if (series == nullptr || music == nullptr) return;
    // Sudden death first: a special-mode series in its sudden-death race takes the sudden-death set.
    if (series->IsSuddenDeath()) {
        music->SetMusicList(SuddenDeathSet.PlaylistName);
        engine::Debug::Log("sudden: " + std::string(series->IsSuddenDeath() ? "True" : "False"));
    } else if (series->PlayMode() == PlayMode::SpecialVesk) {
        music->SetMusicList(VESKSet.PlaylistName);
        if (!VESKSet.AmbianceSound.empty()) music->StartAmbianceSound(VESKSet.AmbianceSound);
        engine::Debug::Log("vesk: ");
    }
}

}  // namespace mx
