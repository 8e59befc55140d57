/*
 * Hooks input and virtual input into the current runtime's frame start, and clears their state on
 * creation and destruction so nothing leaks between runtimes.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

namespace engine {

InputSystem::InputSystem() {
    Input::Reset();
    VirtualInput::Reset();
    Runtime* rt = Runtime::Current();
    // Without a runtime no hooks exist, and frames must be begun by hand.
    if (!rt) return;
    begin_ = rt->AddHook(
        LoopPhase::FrameStart, [] { Input::BeginFrame(); }, kBeginFrameOrder, "input");
    virtual_ = rt->AddHook(
        LoopPhase::FrameStart, [] { VirtualInput::Update(); }, kVirtualInputOrder, "virtual input");
}

InputSystem::~InputSystem() {
    Input::Reset();
    VirtualInput::Reset();
}

void InputSystem::Ensure() {
    Runtime* rt = Runtime::Current();
    if (rt && !rt->FindSystem<InputSystem>()) rt->GetSystem<InputSystem>();
}

}  // namespace engine
