#pragma once
// Puts the accelerator and brake on one side of the race screen and the two lean buttons on the
// other, as the player's setting "IsAccelOnRightSide" says (absent: the accelerator on the left), and
// follows a change of the setting while enabled. The two layouts are scene data.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/riding/controls/TransformSet.h"

namespace engine {
class RectTransform;
}

namespace mx {

class ControlSidesSwitcher : public engine::MonoBehaviour {
public:
    ControlSidesSwitcher() = default;
    ControlSidesSwitcher(const ControlSidesSwitcher&) = default;

    void Setup(bool accelOnRight);
    void SetupLeft() { Setup(false); }
    void SetupRight() { Setup(true); }
    // Applies the stored side.
    void SwitchSide();
    // Finds the eight rectangles by their child names (inactive children too, the first match wins).
    void AssignTransforms();
    // Layout tools: the current places of the eight rectangles into a layout.
    void FillAccelOnRight();
    void FillAccelOnLeft();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    TransformSet AccelOnRight;
    TransformSet AccelOnLeft;
    engine::Ref<engine::RectTransform> _leftRootPanel;
    engine::Ref<engine::RectTransform> _rightRootPanel;
    engine::Ref<engine::RectTransform> _leanBackButton;
    engine::Ref<engine::RectTransform> _leanBackView;
    engine::Ref<engine::RectTransform> _leanForwardButton;
    engine::Ref<engine::RectTransform> _leanForwardView;
    engine::Ref<engine::RectTransform> _brakeButton;
    engine::Ref<engine::RectTransform> _accelerateButton;

private:
    engine::Routine ApplyAfterFirstFrame();
    void Fill(TransformSet& layout) const;
};

}  // namespace mx
