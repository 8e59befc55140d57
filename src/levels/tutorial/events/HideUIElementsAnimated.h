#pragma once
// The animated variant of HideUIElements: its entries name the element, the object to switch off
// after hiding and whether showing and hiding are animated. Its start changes no object (the animations
// are the elements' own) and it completes at the end of the frame.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class HideUIElementsAnimated : public TutorialEvent {
public:
    struct ElementInfo {
        engine::Ref<engine::GameObject> ElementToHide;
        engine::Ref<engine::GameObject> ElementToDisableAfterHide;
        bool IsShowingAnimated = false;
        bool IsHidingAnimated = false;
    };

    HideUIElementsAnimated() = default;
    HideUIElementsAnimated(const HideUIElementsAnimated&) = default;

    std::vector<ElementInfo> _elementsToHide;
    std::vector<ElementInfo> _elementsToShow;

    void StartEvent() override;
    const char* Kind() const override { return "HideUIElementsAnimated"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
