/*
 * Answers questions about the loaded series and relays the events of the level manager and the
 * start sequence into events the link itself owns. The series queries look the series up afresh on
 * each call and fall back to neutral values when there is none. The event getters first bind to
 * the scene object of the moment and return null while it is absent. The link has to be owned by a
 * shared_ptr before that, or the weak pointers its listeners capture are empty and nothing is
 * relayed.
 */
#include "src/levels/LevelRaceSceneLink.h"

#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

namespace {
const TrackLevelInfo* Series() {
    // Outside a track scene there is no race, whatever series the loader still holds.
    if (IRaceLevel::Current() == nullptr) return nullptr;
    const Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}
}  // namespace

bool LevelRaceSceneLink::HasSeries() const {
    return Series() != nullptr;
}
PlayMode LevelRaceSceneLink::SeriesPlayMode() const {
    const TrackLevelInfo* s = Series();
    return s != nullptr ? s->PlayMode() : PlayMode::SinglePlayer;
}
LevelDisciplineMode LevelRaceSceneLink::SeriesDiscipline() const {
    const TrackLevelInfo* s = Series();
    return s != nullptr ? s->Discipline() : LevelDisciplineMode::None;
}
// False without a series too; HasSeries tells the two cases apart.
bool LevelRaceSceneLink::SeriesIsPractice() const {
    const TrackLevelInfo* s = Series();
    return s != nullptr && s->IsPractice();
}
bool LevelRaceSceneLink::IsTutorialLevel() const {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    return start != nullptr && start->IsTutorialLevel();
}
bool LevelRaceSceneLink::BindLevel() {
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return false;
    // Subscribes once per manager: a second listener on the same one would raise _prepareRace
    // twice for one preparation.
    if (_level.Get() != level) {
        _level = level;
        // The weak pointer lets the scene's event outlive the link without keeping it alive.
        level->OnPrepareRace().Add([link = weak_from_this()] {
            if (auto held = link.lock()) held->_prepareRace.Invoke();
        });
    }
    return true;
}

bool LevelRaceSceneLink::BindStart() {
    InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start == nullptr) return false;
    // One remembered object guards both subscriptions below, so they are added together.
    if (_start.Get() != start) {
        _start = start;
        start->RoundTitleTransition.Add([link = weak_from_this()] {
            if (auto held = link.lock()) held->_roundTitle.Invoke();
        });
        start->RedStateEvent.Add([link = weak_from_this()] {
            if (auto held = link.lock()) held->_redState.Invoke();
        });
    }
    return true;
}

engine::Event<>* LevelRaceSceneLink::OnPrepareRace() {
    return BindLevel() ? &_prepareRace : nullptr;
}
engine::Event<>* LevelRaceSceneLink::RoundTitleTransition() {
    return BindStart() ? &_roundTitle : nullptr;
}
engine::Event<>* LevelRaceSceneLink::RedStateEvent() {
    return BindStart() ? &_redState : nullptr;
}

}  // namespace mx
