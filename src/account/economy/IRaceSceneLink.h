#pragma once
// What the energy code needs of the race scene and its series: whether a series is being raced and how
// (play mode, discipline, practice), whether the level is a tutorial, and the race events it follows.
// The race code registers it in the service container; until then a stand-in answers "no race".
#include "engine/core/Event.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/account/economy/PlayMode.h"

namespace mx {

class IRaceSceneLink {
public:
    virtual ~IRaceSceneLink() = default;

    // The series the scene loader carried to the track scene; false outside a race.
    virtual bool HasSeries() const = 0;
    virtual PlayMode SeriesPlayMode() const = 0;
    virtual LevelDisciplineMode SeriesDiscipline() const = 0;
    virtual bool SeriesIsPractice() const = 0;
    // The race start sequence marks a tutorial level.
    virtual bool IsTutorialLevel() const = 0;

    // Null while the scene has none: the level manager's race preparation, the start sequence's
    // round-title transition and its red-light state.
    virtual engine::Event<>* OnPrepareRace() = 0;
    virtual engine::Event<>* RoundTitleTransition() = 0;
    virtual engine::Event<>* RedStateEvent() = 0;
};

}  // namespace mx
