#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/economy/PlayMode.h"
#include "src/content/GameLevel.h"
#include "src/levels/PracticeType.h"

namespace mx {

class Division;
class TrackLevelInfo;

// One track of the practice tracks panel: FMX starts at once without a ghost, the other disciplines ask
// first (no ghost, or the ghost of the best run with the current bike).
class UISetupPracticeTrackObject : public engine::MonoBehaviour {
public:
    UISetupPracticeTrackObject() = default;
    UISetupPracticeTrackObject(const UISetupPracticeTrackObject&) = default;

    // The practice-only flag of the track set up last: the way back rebuilds that kind of panel.
    static inline bool _isEarlyAccess = false;

    engine::Ref<engine::Text> _trackName;
    engine::Ref<engine::Text> _playText;
    engine::Ref<engine::GameObject> _radioButtons;
    engine::Ref<engine::Button> _startButton;

    void Setup(PlayMode playMode, const std::shared_ptr<Division>& division, const GameLevel& level);
    // The start button.
    void OnStartClick();
    // Hands the series to the match flow's practice start; false when there is no match flow.
    bool StartPractice(PracticeType practiceType);

    const std::shared_ptr<TrackLevelInfo>& Series() const { return _series; }

    // The way back from a practice: the tracks panel of that division again.
    static void ToMenu(PlayMode playMode, const std::string& divisionIdByDisciplines);

private:
    std::shared_ptr<TrackLevelInfo> _series;
};

}  // namespace mx
