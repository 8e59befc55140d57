#pragma once
// The step that fades the screen to black (or clears it with isUnfade) and lets the bike drive again; it completes one
// frame after it starts without waiting for the fade.

#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class FadeEvent : public TutorialEvent {
public:
    FadeEvent() = default;
    FadeEvent(const FadeEvent&) = default;

    bool isUnfade = false;

    void StartEvent() override;
    const char* Kind() const override { return "FadeEvent"; }

private:
    engine::Routine EndEvent();
};

}  // namespace mx
