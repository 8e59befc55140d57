#pragma once
// The step that moves the rider to a position, one frame after it starts.
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class ChangePlayerPositionEvent : public TutorialEvent {
public:
    ChangePlayerPositionEvent() = default;
    ChangePlayerPositionEvent(const ChangePlayerPositionEvent&) = default;

    engine::Vector3 _position{0.0f};

    void StartEvent() override;
    const char* Kind() const override { return "ChangePlayerPositionEvent"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
