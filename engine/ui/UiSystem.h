#pragma once

#include "engine/ui/Canvas.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class EventSystem;

// The UI of one Runtime: its canvases and its event system, plugged into the loop.
//   FrameStart (after input): canvas rectangles and layout are brought up to date, then the
//     event system turns this frame's mouse, touch and keyboard state into UI events;
//   PostLateUpdate (before drawing): canvas rectangles and layout again.
class UiSystem : public EngineSystem {
public:
    static constexpr int kEventsOrder = 0;
    static constexpr int kLayoutOrder = -50;

    UiSystem();
    ~UiSystem() override;

    // Get or create the system of the current runtime (null without a runtime).
    static UiSystem* Current();
    // The system if it exists already (never creates one).
    static UiSystem* Find();

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    // Live, active and enabled canvases in registration order.
    std::vector<Canvas*> canvases() const;
    std::vector<Canvas*> rootCanvases() const;

    void UpdateCanvases();
    EventSystem& eventSystem() { return *eventSystem_; }

private:
    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<EventSystem> eventSystem_;
    HookId eventsHook_ = 0;
    HookId layoutHook_ = 0;
};

}  // namespace engine
