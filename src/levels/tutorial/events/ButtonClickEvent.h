#pragma once
// The step that shows a hint and waits for a press on one of its controls, pausing the game while it
// waits when NeedPause is set. Controls are hooked on their click, or on a press (pointer down) when
// isUIButton is off. Without objects to show nothing is hooked and the step never completes (failed
// over by the controller).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/levels/tutorial/TutorialObjects.h"

namespace mx {

class ButtonClickEvent : public TutorialEvent {
public:
    ButtonClickEvent() = default;
    ButtonClickEvent(const ButtonClickEvent&) = default;

    bool isUIButton = true;
    TutorialObjectList _objectToShow;
    std::vector<engine::Ref<engine::Button>> _buttons;
    bool NeedPause = false;

    void StartEvent() override;
    void OnButtonClick();

    TutorialInput ExpectedInput() const override;
    bool CanStillComplete() const override;
    const char* Kind() const override { return "ButtonClickEvent"; }

private:
    void Unhook();
    bool _hooked = false;
};

}  // namespace mx
