#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mx {

// The track buttons' row: the pressed button slides out by `offset`, the others back, at `speed` units
// a second; with AdditionalHighlight each button's highlight fades in with its slide.
class LeaderboardTracksButtons : public engine::MonoBehaviour {
public:
    LeaderboardTracksButtons() = default;
    LeaderboardTracksButtons(const LeaderboardTracksButtons&) = default;

    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    int speed = 10;
    bool AdditionalHighlight = false;

    void InitializeTracksButtons();
    void Show(int index);
    void Hide(int index);
    void Update() override;

    int currentBtn() const { return _currentBtn; }

private:
    int _currentBtn = 0;
    std::vector<engine::Ref<engine::Button>> _buttons;
    std::vector<engine::Vector3> _pressedOffset;
    std::vector<engine::Vector3> _unPressedOffset;
    std::vector<engine::Ref<engine::Image>> _highlights;
};

}  // namespace mx
