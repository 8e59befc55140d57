#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// A test component kept in the game: a place for a breakpoint each frame; it does nothing.
class TestDebugBreak : public engine::MonoBehaviour {
public:
    TestDebugBreak() = default;
    TestDebugBreak(const TestDebugBreak&) = default;

    void Update() override {}
};

}  // namespace mx
