/*
 * Answers race scene queries with fixed values and keeps no state, so callers see a scene that
 * runs no series and no tutorial.
 */
#pragma once

#include "src/account/economy/IRaceSceneLink.h"

namespace mx::standin {

// No race scene link yet: no series, no tutorial, no race events.
class StandinRaceSceneLink final : public IRaceSceneLink {
public:
    bool HasSeries() const override { return false; }
    PlayMode SeriesPlayMode() const override { return PlayMode::SinglePlayer; }
    LevelDisciplineMode SeriesDiscipline() const override { return LevelDisciplineMode::None; }
    bool SeriesIsPractice() const override { return false; }
    bool IsTutorialLevel() const override { return false; }
    // The three events are null, not empty events, so a subscriber has to test the pointer.
    engine::Event<>* OnPrepareRace() override { return nullptr; }
    engine::Event<>* RoundTitleTransition() override { return nullptr; }
    engine::Event<>* RedStateEvent() override { return nullptr; }
};

}  // namespace mx::standin
