#pragma once
// The energy code's view of the race scene: the series the scene loader carried, the start sequence's
// tutorial flag and events, and the level manager's race preparation. The events handed out are the
// link's own, fed by the scene's: a listener may outlive the track scene it listened in.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/account/economy/IRaceSceneLink.h"

namespace mx {

class LevelRaceSceneLink final : public IRaceSceneLink, public std::enable_shared_from_this<LevelRaceSceneLink> {
public:
    bool HasSeries() const override;
    PlayMode SeriesPlayMode() const override;
    LevelDisciplineMode SeriesDiscipline() const override;
    bool SeriesIsPractice() const override;
    bool IsTutorialLevel() const override;
    engine::Event<>* OnPrepareRace() override;
    engine::Event<>* RoundTitleTransition() override;
    engine::Event<>* RedStateEvent() override;

private:
    bool BindLevel();
    bool BindStart();

    engine::Event<> _prepareRace;
    engine::Event<> _roundTitle;
    engine::Event<> _redState;
    engine::Ref<engine::Object> _level;
    engine::Ref<engine::Object> _start;
};

}  // namespace mx
