#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextGraphic.h"
#include "src/race/GameTimer.h"

namespace mx {

// Shows the race clock as "mm:ss:hh" (minutes, seconds, hundredths) on the text of its object,
// rewritten only when the shown value changes.
class GameTimerView : public engine::MonoBehaviour {
public:
    GameTimerView() = default;
    GameTimerView(const GameTimerView&) = default;

    static constexpr const char* Format = "{0:00}:{1:00}:{2:00}";
    static constexpr const char* ZeroText = "00:00:00";

    // The clock as shown: "01:30:00" for 90 s.
    static std::string FormatTime(const mx::GameTimer& timer);

    engine::Ref<mx::GameTimer> GameTimer;
    engine::Ref<engine::TextGraphic> TextMP;

    void Start() override;
    void LateUpdate() override;

private:
    float _previousGametimer = 0.0f;
    float _currentGametimer = 0.0f;
};

}  // namespace mx
