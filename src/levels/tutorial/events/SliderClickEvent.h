#pragma once
// The step that shows a hint and waits for a press on one of its sliders (the scrub slider), pausing
// the game while it waits when NeedPause is set.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/levels/tutorial/TutorialObjects.h"

namespace mx {

class SliderClickEvent : public TutorialEvent {
public:
    SliderClickEvent() = default;
    SliderClickEvent(const SliderClickEvent&) = default;

    TutorialObjectList _objectToShow;
    TutorialObjectList _objectToHide;
    std::vector<engine::Ref<engine::Slider>> _sliders;
    bool NeedPause = false;
    bool HideObjectsToShowAfterComplete = true;

    void StartEvent() override;
    void OnEventSuccess();
    void PDown() { OnEventSuccess(); }

    TutorialInput ExpectedInput() const override;
    bool CanStillComplete() const override;
    const char* Kind() const override { return "SliderClickEvent"; }

private:
    bool _hooked = false;
};

}  // namespace mx
