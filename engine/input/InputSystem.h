#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

// Plugs input into the loop of one Runtime: Input::BeginFrame first thing at frame start
// (order -100, before the UI reads pointers), VirtualInput::Update after the UI events
// (order 100). Created on the first Input or VirtualInput call made while a runtime runs;
// creating it forgets the input state of any earlier runtime.
class InputSystem : public EngineSystem {
public:
    static constexpr int kBeginFrameOrder = -100;
    static constexpr int kVirtualInputOrder = 100;

    InputSystem();
    ~InputSystem() override;

    // Makes sure the current runtime (if any) has its input system.
    static void Ensure();

private:
    HookId begin_ = 0;
    HookId virtual_ = 0;
};

}  // namespace engine
