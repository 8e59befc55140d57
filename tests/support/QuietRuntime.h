#pragma once
// A test with the engine's runtime running quietly (no console log), and a helper that makes a named
// object under a parent, for tests that build small object trees by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx::test {

class QuietRuntimeTest : public ::testing::Test {
protected:
    // A fixed frame of that many seconds; 0 keeps the runtime's own.
    explicit QuietRuntimeTest(float frameSeconds = 0.0f) : frameSeconds_(frameSeconds) {}
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        if (frameSeconds_ > 0.0f) settings.frameDeltaTime = frameSeconds_;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    void TearDown() override { runtime_.reset(); }
    // A new object's transform, under `parent` when one is given.
    static engine::Transform* Node(const std::string& name, engine::Transform* parent) {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
    std::unique_ptr<engine::Runtime> runtime_;

private:
    float frameSeconds_;
};

}  // namespace mx::test
