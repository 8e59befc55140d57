#pragma once
// The step that shows a closing text (faded in over 0.5 s), stops the bike for _delayTime seconds of
// game time, then fades the text out and lets the rider go on.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class CompleteTutorialEvent : public TutorialEvent {
public:
    CompleteTutorialEvent() = default;
    CompleteTutorialEvent(const CompleteTutorialEvent&) = default;

    engine::Ref<engine::CanvasGroup> _completeText;
    engine::Ref<engine::Text> _text;
    std::string _textString;
    float _delayTime = 0.0f;

    void StartEvent() override;
    void FadeCanvasGroup(engine::CanvasGroup* group, float target, float duration);
    const char* Kind() const override { return "CompleteTutorialEvent"; }

private:
    engine::Routine Wait();
};

}  // namespace mx
